#pragma once

// A window, or a page of one, whose controls are made just before it is first
// shown (a page is shown when its tab is chosen, even in a hidden window).
// Measuring a control's text loads the fonts, the largest single cost of the
// program's start; windows made at start-up and never opened pay nothing.
template <typename Window>
class BuiltAtFirstShowing : public Window {
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        Window::setVisible(visible);
    }

protected:
    virtual void buildControls() = 0;
    bool isBuilt() const { return m_isBuilt; }
    // For a step that needs the controls before the first showing.
    void ensureBuilt()
    {
        if (!m_isBuilt) {
            m_isBuilt = true;
            buildControls();
        }
    }

private:
    bool m_isBuilt = false;
};
