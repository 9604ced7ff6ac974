// Clears the hover look a tap leaves behind, since touch has no hover.
#pragma once
#include <QObject>

namespace dd {

// Touch has no hover, but Qt moves its pointer to where a finger lifted, so the control just tapped would keep
// its hover look until the next touch elsewhere. Once a release that came from a touch has been handled, the
// controls under it are told the pointer has gone. Watches the whole application.
class TouchHover final : public QObject {
    Q_OBJECT
public:
    explicit TouchHover(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace dd
