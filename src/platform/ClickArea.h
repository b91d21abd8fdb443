#pragma once

#include <QWidget>

#include <optional>

// A transparent region over a background picture that reacts to the mouse as
// the drawn button under it: hand cursor, a clicked signal, an accessible
// name. An unavailable area ignores clicks.
//
// Keyboard: Tab and Backtab walk a window's areas in reading order (rows from
// the top, left to right within a row), Space or Enter clicks the focused
// one, and a focused area draws a focus frame. A window opens with the area
// marked as its first control focused, so Return or Space acts at once; a
// window with none marked opens with no area focused, so a stray Enter cannot
// answer for the user. An unavailable area takes no focus and is drawn greyed.
class ClickArea final : public QWidget {
    Q_OBJECT
public:
    ClickArea(const QString& accessibleName, const QRect& geometry, QWidget* parent);

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available);
    // The window's first control: every opening of the window puts the keyboard here.
    void setOpensFocused(bool opensFocused) { m_opensFocused = opensFocused; }
    // A text link rather than a drawn button, for screen readers.
    bool isLink() const { return m_isLink; }
    void setLink(bool isLink) { m_isLink = isLink; }
    // A check box drawn on the picture (the window draws its mark), for
    // screen readers: setting its state makes the area a check box.
    bool isCheckBox() const { return m_checked.has_value(); }
    bool isChecked() const { return m_checked.value_or(false); }
    void setChecked(bool checked);
    // Areas of a higher rank come after all those of a lower one in the tab
    // chain, in reading order among themselves (a column read before the
    // text beside it). 0 by default.
    void setReadingRank(int rank) { m_readingRank = rank; }
    int readingRank() const { return m_readingRank; }
    // Clicks the area as the mouse would; an unavailable area ignores it.
    void click();

    // Puts the click areas of `window` into reading order in its tab chain.
    // Every showing of an area's window does this.
    static void orderForReading(QWidget& window);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_available = true;
    bool m_opensFocused = false;
    bool m_isLink = false;
    std::optional<bool> m_checked;
    int m_readingRank = 0;
    // The user moved the focus here; a window's own activation does not count.
    bool m_isFocusChosen = false;
};
