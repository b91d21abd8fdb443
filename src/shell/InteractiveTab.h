#pragma once

#include <QWidget>

class ClickArea;

// The Interactive tab TabSheet4: the links picture with its two regions,
// the exercise descriptions page and the forums page.
class InteractiveTab final : public QWidget {
    Q_OBJECT
public:
    explicit InteractiveTab(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(InteractiveTab)

    // Opens the product's interactive page; runs each time the tab is shown.
    void TabSheet4Show();

private:
    void Image9Click();
    void Image10Click();
};
