#pragma once

#include <QAbstractSpinBox>

#include <optional>

// A spin box whose text is only ever what was typed: no keystroke is dropped
// and nothing is corrected to the range, so the window that reads it can
// refuse a number beyond the range rather than store another one (Qt's
// spin boxes drop the digit that would leave the range, so "114" becomes
// "11"). The arrows step within the range.
class TypedNumberBox final : public QAbstractSpinBox {
    Q_OBJECT
    // Read by screen readers through Qt's spin box interface.
    Q_PROPERTY(QVariant value READ valueProperty WRITE setValueProperty)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)
    Q_PROPERTY(double singleStep READ singleStep)
public:
    explicit TypedNumberBox(QWidget* parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setSingleStep(double step) { m_step = step; }
    double singleStep() const { return m_step; }
    // The decimals a value is shown with.
    void setDecimals(int decimals) { m_decimals = decimals; }

    void setValue(double value);
    // The typed number, which may lie outside the range; nullopt when the
    // text is none.
    std::optional<double> typedNumber() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    QVariant valueProperty() const;
    void setValueProperty(const QVariant& value) { setValue(value.toDouble()); }

    double m_minimum = 0;
    double m_maximum = 99;
    double m_step = 1;
    int m_decimals = 0;
};
