// ActionRow: one row of the upgrades, managers or cores page, a portrait, title, body and one action button.
#pragma once
#include <QFrame>
#include <QString>
#include <string>

#include "ui/models/palette.h"
#include "ui/models/tint.h"

class QLabel;
class QPushButton;

namespace dd {

class ConfigDatabase;
class IconLabel;
class WrappingButton;
struct RowView;

// One row of the upgrades, managers or cores page: a portrait, a title over a body text, and one action
// button whose press is reported with the row's id.
class ActionRow final : public QFrame {
    Q_OBJECT
public:
    ActionRow(const ConfigDatabase& config, const Palette& palette, QWidget* parent = nullptr);

    // Sets the row's id and builds the controls; called once, right after the row is made.
    void setup(const std::string& id);
    // Loads the portrait only when the path differs from the last one given.
    void show_icon(const std::string& path);
    void show_row(const std::string& title, const std::string& body, const std::string& action, bool enabled,
                  const Tint& tint);
    // The portrait, then the texts and the button, as a row model decided them.
    void show_view(const RowView& view);

    const std::string& row_id() const { return _row_id; }
    QPushButton* button() const;
    IconLabel* icon() const { return _icon; }
    QString title_text() const;
    QString body_text() const;
    // The action as given, before the button breaks it into lines.
    QString action_text() const;

Q_SIGNALS:
    void action_requested(const QString& row_id);

private:
    const ConfigDatabase& _config;
    Palette _palette;
    std::string _row_id;
    std::string _icon_path;

    IconLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _body = nullptr;
    WrappingButton* _button = nullptr;
};

}  // namespace dd
