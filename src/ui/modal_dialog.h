#pragma once
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace dd {

// The one dialog of the screen: a dim layer over everything that stops touches and clicks, with a centred
// panel of a text and one or two answers. Opening it again replaces what it shows and what confirming runs.
class ModalDialog final : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit ModalDialog(QWidget* parent);

    void open(const QString& text, const QString& confirm_label, const QString& cancel_label, Action action);
    void confirm();
    void cancel();
    bool showing() const { return !isHidden(); }
    QString text() const;
    QPushButton* confirm_button() const { return confirm_; }
    QPushButton* cancel_button() const { return cancel_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int MIN_PANEL_WIDTH = 860;
    static constexpr int MAX_PANEL_WIDTH = 980;
    QWidget* panel_;
    QLabel* text_;
    QPushButton* confirm_;
    QPushButton* cancel_;
    Action action_;
};

}  // namespace dd
