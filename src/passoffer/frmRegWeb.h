#pragma once

#include <QDialog>

class TfmRegWeb final : public QDialog {
    Q_OBJECT
public:
    explicit TfmRegWeb(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmRegWeb)
};
