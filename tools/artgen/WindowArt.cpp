/*
 * Turns a drawer name into a finished picture by searching a table of names and painting
 * functions. The matching function paints on a canvas made for the requested size and scale.
 */
#include "WindowArt.h"

#include "Chrome.h"

#include <stdexcept>

namespace {

using WindowPainter = void (*)(QPainter&, const QSize&);

struct WindowDrawer {
    const char* id;
    WindowPainter paint;
};

// A new window needs a row here as well as its function; names are compared exactly, including
// case.
const WindowDrawer drawers[] {
    {"start-screen", drawStartScreen}, {"welcome", drawWelcome},
    {"goal-choice", drawGoalChoice},   {"review", drawReview},
    {"quick-tips", drawQuickTips},     {"web-links", drawWebLinks},
    {"tell-a-friend", drawTellAFriend}, {"printing", drawPrinting},
    {"printed", drawPrinted},          {"notes-banner", drawNotesBanner},
    {"pass-buttons", drawPassButtons}, {"pass-terms", drawPassTerms},
    {"pass-signup", drawPassSignup},   {"heart-zones", drawHeartZones},
    {"pulse-counter", drawPulseCounter},
};

}

QImage drawWindowPicture(const QSize& size, qreal scale, const QStringList& arguments)
{
    // An empty argument list gives an empty name, which matches no row and ends in the exception
    // below.
    const QString id = arguments.value(0);
    for (const WindowDrawer& drawer : drawers) {
        if (id != QLatin1String(drawer.id))
            continue;
        Canvas canvas(size, scale);
        // The drawer is given the unscaled size, so its coordinates are the same at 1x and 2x.
        drawer.paint(canvas.painter, size);
        return canvas.finished();
    }
    throw std::runtime_error("unknown window drawer " + id.toStdString());
}
