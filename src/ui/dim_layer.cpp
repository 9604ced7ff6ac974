// The dimmed layer: its painting, and the clicks and wheels it keeps from the controls beneath.
#include "ui/dim_layer.h"

#include <QEvent>
#include <QPainter>

namespace dd {

DimLayer::DimLayer(QWidget* parent) : QWidget(parent) {}

// Touches reach the layer's own controls as synthesised clicks; clicks on the dim part stop here.
bool DimLayer::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
    }
}

void DimLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(0.72 * 255 + 0.5)));
}

}  // namespace dd
