// ModalDialog: the screen's one dialog, a dim layer with a text and one or two answers.
#pragma once
#include <QPointer>
#include <functional>

#include "ui/dim_layer.h"

#include "ui/models/palette.h"

class QLabel;
class QPushButton;

namespace dd {

// The one dialog of the screen: a dim layer over everything that stops touches and clicks, with a centred
// panel of a text and one or two answers. Opening it again replaces what it shows and what confirming runs.
// A dialog with a cancel opens with the focus on it, so Enter never confirms by surprise; closing gives the focus
// back to where it was.
class ModalDialog final : public DimLayer {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    // A confirmation that destroys something wears the palette's `danger` on its confirm button.
    enum class Confirm { plain, destructive };

    ModalDialog(const Palette& palette, QWidget* parent);

    void open(const QString& text, const QString& confirm_label, const QString& cancel_label, Action action,
              Confirm kind = Confirm::plain);
    void confirm();
    void cancel();
    bool showing() const { return !isHidden(); }
    QString text() const;
    QPushButton* confirm_button() const { return confirm_; }
    QPushButton* cancel_button() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _close();

    static constexpr int MIN_PANEL_WIDTH = 860;
    static constexpr int MAX_PANEL_WIDTH = 980;
    QWidget* panel_;
    QLabel* text_;
    QPushButton* confirm_;
    QPushButton* cancel_;
    Action action_;
    QString destructive_rules_;
    QPointer<QWidget> focus_before_;
};

}  // namespace dd
