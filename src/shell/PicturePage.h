#pragma once

#include <QWidget>

class QLabel;

// A tab page that shows one stored picture, centred in the page or at a
// fixed place. A missing picture is reported through the error guard and
// leaves the page empty.
class PicturePage final : public QWidget {
    Q_OBJECT
public:
    PicturePage(const QString& objectName, const QString& pictureName, QWidget* parent = nullptr);
    // The picture's top left at `place` instead of centred.
    PicturePage(const QString& objectName, const QString& pictureName, QPoint place, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PicturePage)

    // The label holding the picture: regions over the picture go on it.
    QLabel* picture() const { return m_picture; }

private:
    QLabel* m_picture = nullptr;
};
