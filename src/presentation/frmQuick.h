#pragma once

#include <QWidget>

class TfmQuick final : public QWidget {
    Q_OBJECT
public:
    explicit TfmQuick(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmQuick)
};
