// PanelLayout: the icon-beside-texts frame that venture cards and page rows share.
#pragma once

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace dd {

class IconLabel;

// The frame that venture cards and page rows share: a panel holding a column, whose first line is a
// 112-unit icon (touches pass through it) beside a column of texts.
struct PanelLayout {
    QVBoxLayout* column;
    QHBoxLayout* top;
    IconLabel* icon;
    QVBoxLayout* texts;
};

PanelLayout build_panel_layout(QFrame* panel, double min_height);

}  // namespace dd
