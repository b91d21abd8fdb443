/*
 * Keeps the legal disclaimer as one HTML text and shows it in a modal dialog. The constructor sets
 * only the window's own properties; the text browser and its layout are made separately in
 * buildControls.
 */
#include "frmDis.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// HTML in a raw string: the line breaks are plain white space to the browser, so only the tags
// make paragraphs. Quotes need no escaping, but a closing bracket followed directly by a quote
// would end the text early.
const QString disclaimerText = QStringLiteral(R"(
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

}

TfmDis::TfmDis(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmDis"));
    setWindowTitle(QStringLiteral("Legal Disclaimer"));
    // The main window opens this dialog with a plain show(), which returns at once. The modality
    // set here is what keeps the program's other windows from taking input while it is open.
    setWindowModality(Qt::ApplicationModal);
    resize(673, 507);
}

void TfmDis::buildControls()
{
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("RichEdit1"));
    text->setAccessibleName(QStringLiteral("Legal disclaimer"));
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(QFont(QStringLiteral("Tahoma"), 8));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the disclaimer"));
    // With this off, a click on a link would neither replace the disclaimer nor open another
    // program.
    text->setOpenLinks(false);
    // Works on a copy of the palette and changes only Base, the colour behind the text; the other
    // colours stay as they were.
    QPalette white = text->palette();
    white.setColor(QPalette::Base, Qt::white);
    text->setPalette(white);
    text->setHtml(disclaimerText);

    // Given the dialog as parent, the layout installs itself. Without margins the text fills the
    // window at whatever size it is dragged to.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}
