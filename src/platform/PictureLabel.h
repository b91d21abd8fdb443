#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

#include <future>

// A label showing one of the compiled-in pictures, as the windows'
// backgrounds, banners and drawn bars are. Most windows of a run are never
// opened, so a picture is decoded when its label is shown (or at once when
// the name changes on a visible label), and kept while the label stays
// shown: hidden with its window or its page, the label gives the decoded
// picture back, and the next showing decodes it again. A missing or damaged
// picture is reported through the error guard at that showing and leaves the
// label empty, so the window still works.
class PictureLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent, const QString& pictureName = {});
    Q_DISABLE_COPY_MOVE(PictureLabel)

    const QString& pictureName() const { return m_pictureName; }
    // An empty name empties the label. On a visible label the picture is
    // decoded now and a failure throws AppError.
    void setPictureName(const QString& name);
    // Starts decoding the picture on a thread of its own, for a label shown
    // soon while other work goes on; its next showing takes the picture.
    void decodeAhead();
    // True once the current picture has been decoded.
    bool isPictureDecoded() const { return m_decoded.contains(m_pictureName); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicture();

    QImage decoded();

    QString m_pictureName;
    QHash<QString, QPixmap> m_decoded;
    QString m_aheadName;
    std::future<QImage> m_ahead;
};

// A picture label at a fixed place.
PictureLabel* addPictureLabel(QWidget* parent, const QString& objectName, const QString& resource,
                              const QRect& geometry);
