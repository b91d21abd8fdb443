#pragma once

#include <QImage>
#include <QWidget>

// The printable pass page; never shown itself.
class TForm3 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm3)

    void setPassPicture(const QImage& picture) { m_passPicture = picture; }
    const QImage& passPicture() const { return m_passPicture; }

private:
    QImage m_passPicture;
};
