/*
 * Puts the pass page into a print preview and passes its outcome on through printResult. The page
 * is drawn by a callback from the stored picture and the gyms address, so the picture has to be
 * set before showPreview.
 */
#include "frmPrintPass.h"

#include "Clock.h"
#include "HandlerGuard.h"
#include "PrintTarget.h"
#include "Prompter.h"
#include "ReportPainting.h"
#include "WebAddresses.h"

#include <QPrinter>

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setFixedSize(720, 841);
}

QString TForm3::gymsAddress()
{
    const QString site = WebAddresses::home();
    // The slash is added only when the home address lacks one, so either form works.
    return site + (site.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + QStringLiteral("gyms.html");
}

void TForm3::showPreview()
{
    guarded([this] {
        PrintTarget target(QStringLiteral("pass"), Clock::current().today(), PrintTarget::Job::Previewed);
        ReportPainting::setUpPassPage(target.printer());
        Prompter::current().previewPrint(target.printer(), target.printing([this](QPrinter& printer) {
            ReportPainting::printPassPage(printer, m_passPicture, gymsAddress());
        }));
        target.announce(this, [this](const QString& text) { Q_EMIT printResult(text); });
    });
    close();
}
