#pragma once

#include <QDialog>

class TForm4 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm4)
};
