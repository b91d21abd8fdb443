#pragma once

#include <QImage>
#include <QWidget>

// The printable pass page on US Letter; never shown itself. Its preview is
// where the user prints the pass.
class TForm3 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm3)

    void setPassPicture(const QImage& picture) { m_passPicture = picture; }
    const QImage& passPicture() const { return m_passPicture; }

    // The preview of the pass page; printing from it goes to the default
    // printer, or without one to a dated PDF in the program folder.
    void showPreview();

    // The address printed under the terms: the product site's "gyms.html".
    static QString gymsAddress();

Q_SIGNALS:
    // What became of the pass printed from the preview, as it is known.
    void printResult(const QString& text);

private:
    QImage m_passPicture;
};
