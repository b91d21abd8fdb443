#pragma once

#include <QWidget>

// A transparent region over a background picture that reacts to the mouse as
// the drawn button under it: hand cursor, a clicked signal, an accessible
// name. An unavailable area ignores clicks.
class ClickArea final : public QWidget {
    Q_OBJECT
public:
    ClickArea(const QString& accessibleName, const QRect& geometry, QWidget* parent);

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_available = true;
};
