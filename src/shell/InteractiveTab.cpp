/*
 * Lays two click areas over the links painted in a picture and opens a web address for each. A
 * third address is opened by TabSheet4Show, which nothing here connects, so it runs only when
 * called from outside.
 */
#include "InteractiveTab.h"

#include "ClickArea.h"
#include "PicturePage.h"
#include "Shell.h"
#include "WebAddresses.h"

#include <QLabel>
#include <QVBoxLayout>

InteractiveTab::InteractiveTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));
    auto* page = new PicturePage(QStringLiteral("interactivePicture"), QStringLiteral("INTERACTIVE"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->picture()->setAccessibleName(tr("Interactive (Internet)"));

    // On the picture, so that they stay over its link texts wherever it sits.
    auto* exercises = new ClickArea(tr("Online Exercise Descriptions"), QRect(128, 192, 273, 25), page->picture());
    // Placed relative to the picture, its parent: x 128 to 384 and y 256 to 272. If the link texts
    // move in the artwork, both rectangles have to follow.
    auto* forums = new ClickArea(tr("Health and Fitness Forums"), QRect(128, 256, 257, 17), page->picture());
    // The picture draws them as underlined text links.
    exercises->setLink(true);
    forums->setLink(true);
    exercises->setObjectName(QStringLiteral("Image9"));
    forums->setObjectName(QStringLiteral("Image10"));
    connect(exercises, &ClickArea::clicked, this, &InteractiveTab::Image9Click);
    connect(forums, &ClickArea::clicked, this, &InteractiveTab::Image10Click);
}

void InteractiveTab::TabSheet4Show()
{
    Shell::current().open(WebAddresses::interactive());
}

void InteractiveTab::Image9Click()
{
    Shell::current().open(WebAddresses::exercises());
}

void InteractiveTab::Image10Click()
{
    Shell::current().open(WebAddresses::forums());
}
