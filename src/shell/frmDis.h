#pragma once

#include <QDialog>

class TfmDis final : public QDialog {
    Q_OBJECT
public:
    explicit TfmDis(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmDis)
};
