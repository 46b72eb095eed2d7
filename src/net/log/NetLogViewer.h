#pragma once

#include "game/modules/consoles/Widgets.h"

// The developers' view of the traffic with the server, field by field and to any depth.
namespace net::log {

using game::DevGrid, game::DevPanel;

/// One row of a grid: a record of the network log, or a field of a value.
struct Log {
    /// An entry of a map or an element of a list each, in their own order.
    static std::vector<Log> fieldsOf(const Value& value);

    /// "String", "Number", "Array", "Boolean" or "Object", which null is too.
    std::string type() const;
    /// Whether it is opened in a window of its own rather than shown as text.
    bool opens() const { return !object.isText() && !object.isNumber() && !object.isBoolean(); }

    std::string key;
    Value object;
};

/// The fields of one value, and for each of them two of its own.
class NetLogWindow : public DevPanel {
public:
    /// Shows the field's value as text, or opens a window for it on top of the container.
    static void reveal(const Log& field, game::TextLabel& text, stage::SizedContainer& container);

    NetLogWindow();

    /// The container also takes any further windows.
    void setInfo(const Log& field, stage::SizedContainer& container);
    void hide() { cutFromParent(); }

private:
    void arrange(double width, double height) override;
    void fill(bool byInputs);

    DevPanel &border_, &panel_;
    game::TextLabel& title_;
    DevPanel &refresh_, &close_;
    game::TextEntry &dataName_, &dataName2_;
    DevGrid& dataGrid_;
    game::TextLabel& txt_;
    std::vector<Log> fields_;
    Weak<stage::SizedContainer> container_;
};

/// The records beside the fields of the selected one. Only "refresh" reads the log.
class NetLogViewer : public DevPanel {
public:
    explicit NetLogViewer(stage::SizedContainer& container);

    /// Fills "{HH}", "{mm}", "{ss}", "{ms}" and the other fields of a moment, now by default, in local time.
    static std::string formatDate(std::optional<double> date = {}, std::string_view format = "{HH}:{mm}:{ss}") {
        return game::StringUtil::formatDate(date, format);
    }

private:
    void arrange(double width, double height) override;
    void refresh();
    void showFields(int record);

    DevPanel& refresh_;
    DevGrid &dataGrid_, &dataGridName_;
    game::TextLabel& objectText_;
    std::vector<Log> records_, fields_;
};

/// Holds the viewer and its windows, each at the stage's size.
class UILog : public game::DevOverlay {
public:
    UILog();

private:
    void arrange(double width, double height) override;
};

}
