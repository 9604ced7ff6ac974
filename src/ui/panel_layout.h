// PanelLayout: the icon-beside-texts frame that venture cards and page rows share.
#pragma once

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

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

// How far a panel's texts stand in from its edges: its border, its padding and its column's margin.
inline constexpr double PANEL_TEXT_INSET = 4 + 16 + 16;
// Insets every label of a page that stands on no panel by as much as a panel's texts, on both sides, so bare
// texts line up with the texts of the panels around them and keep clear of the scroll bar.
void inset_bare_texts(QWidget* page);

}  // namespace dd
