#pragma once

#include <QDialog>

class TfmSplash final : public QDialog {
    Q_OBJECT
public:
    explicit TfmSplash(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmSplash)
};
