/*
 * Shows the disclaimer as rich text in a modal dialog and, when the text on screen is a
 * translation, adds a row that says so and switches between the two languages. Whether that row is
 * needed is found by comparing the translated text with the English source. The constructor sets
 * only the window's own properties; the text and the row are made in buildControls, and the switch
 * afterwards works on the same text view.
 */
#include "frmDis.h"

#include "NamedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The English text holds; a translation says so and shows it one click away.
const char* const disclaimerText = QT_TRANSLATE_NOOP("TfmDis", R"(
<h2>Disclaimer</h2>
<p>BrawnQuest is a planning aid for physical exercise. It is not medical advice. Before you begin this or any
other exercise program, have a complete medical check-up and ask your physician whether the exercises, weights
and durations the program suggests are suitable for you.</p>
<p>Do not use this program if you are pregnant or may be pregnant, if you have or have had heart disease, high
blood pressure, chest pain, dizziness or fainting, breathing difficulties, diabetes, a bone, joint, back or muscle
injury or condition that could be made worse by exercise, if you are recovering from an illness or operation, or
if your physician has advised you to limit physical activity. Stop exercising at once and seek medical help if you
feel pain, faintness, shortness of breath or discomfort of any kind.</p>
<p>Weight training and cardiovascular exercise carry an inherent risk of injury, including injury from lifting
weights that are too heavy, from poor technique and from equipment. Use correct form, warm up before each
workout, use a spotter for free weights and follow the instructions of the equipment's maker and of the staff of
your gym. You take part in any exercise at your own risk.</p>
<p>Children and teenagers must not use this program or any exercise equipment without the supervision of a
responsible adult.</p>
<p>The program and its information are provided "as is", without warranties of any kind, express or implied,
including but not limited to warranties of accuracy, completeness, merchantability or fitness for a particular
purpose. No warranty is given that the program will meet your requirements or that its results will be achieved.</p>
<p>The statements made about this program and the products mentioned in it have not been evaluated by the U.S. Food
and Drug Administration. They are not intended to diagnose, treat, cure or prevent any disease.</p>
<p>By using this program you agree to hold harmless its maker, distributors and their employees and agents from any
claim, loss, injury or damage, direct or indirect, arising from your use of the program or of the exercises and
information it contains.</p>
)");

// Takes the source text without a translation lookup, so that it can be compared with what tr()
// returns and shown beside a translation.
QString englishDisclaimer()
{
    return QString::fromUtf8(disclaimerText);
}

}

TfmDis::TfmDis(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmDis"));
    setWindowTitle(tr("Legal Disclaimer"));
    // Set here because TForm1 opens the dialog with show(), which returns at once and does not
    // make it modal by itself.
    setWindowModality(Qt::ApplicationModal);
    resize(673, 507);
}

void TfmDis::buildControls()
{
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("RichEdit1"));
    text->setAccessibleName(tr("Legal disclaimer"));
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(QFont(QStringLiteral("Tahoma"), 8));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->verticalScrollBar()->setAccessibleName(tr("Scroll the disclaimer"));
    // Otherwise a click on a link in the text would make the browser load its target in place of
    // the disclaimer.
    text->setOpenLinks(false);
    QPalette white = text->palette();
    white.setColor(QPalette::Base, Qt::white);
    text->setPalette(white);
    // Looked up in the context TfmDis, the one the text is marked with; the two must match.
    // Without a translation tr() gives the source text back.
    const QString shown = tr(disclaimerText);
    text->setHtml(shown);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Equal texts mean that no translation was found, so the note would be wrong. Added before the
    // text view, the row stands above it.
    if (shown != englishDisclaimer())
        layout->addLayout(translationNote(*text, shown));
    layout->addWidget(text);
}

// The returned row has no parent yet: the caller's addLayout takes it over. The label and the
// button belong to the dialog from the start.
QLayout* TfmDis::translationNote(QTextBrowser& text, const QString& translation)
{
    auto* note = new QLabel(tr("This is a translation: the English text is the one that holds."), this);
    note->setObjectName(QStringLiteral("TranslationNote"));
    note->setWordWrap(true);
    QPushButton* toggle = namedButton(QStringLiteral("btnEnglish"), tr("Show the English Text"), this);
    // showsEnglish lives inside the handler and keeps its value between clicks, which is why the
    // lambda is mutable. The first click turns false into true, shows the English text and offers
    // the translation; the second goes back. The text view is held by reference, which is valid
    // because it is a child of this dialog, as the button is.
    connect(toggle, &QPushButton::clicked, this, [&text, toggle, translation, showsEnglish = false]() mutable {
        showsEnglish = !showsEnglish;
        text.setHtml(showsEnglish ? englishDisclaimer() : translation);
        const QString caption = showsEnglish ? tr("Show the Translation") : tr("Show the English Text");
        toggle->setText(caption);
        toggle->setAccessibleName(caption);
    });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 6, 6, 0);
    row->addWidget(note, 1);
    row->addWidget(toggle);
    return row;
}
