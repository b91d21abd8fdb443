#pragma once

#include <QWidget>

class TfmQREP final : public QWidget {
    Q_OBJECT
public:
    explicit TfmQREP(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmQREP)
};
