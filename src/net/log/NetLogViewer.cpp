/*
 * Lists the logged records, shows the fields of the selected one beside them, and opens nested
 * values in windows. `refresh` copies the log into `records_`, and a selection splits one record
 * into `fields_`. Grid callbacks pass a row number that is used as an index into these vectors, so
 * the rows and their vector have to be rebuilt together and in the same order. Windows are added
 * to one shared container, which lets a window open further ones beside itself.
 */
#include "net/log/NetLogViewer.h"

#include "base/Json.h"
#include "base/Unicode.h"
#include "embeds/Catalogues.h"
#include "game/application/Environment.h"
#include "game/modules/net/NetLog.h"
#include "host/Clock.h"
#include "stage/controls/TextEntry.h"
#include "stage/text/TextLabel.h"
#include "stage/text/TrueTypeFont.h"

namespace net::log {

using game::NetLog;
using Columns = std::vector<DevGrid::Column>;

namespace {

constexpr double TEXT_HEIGHT = 82, BUTTON_WIDTH = 100;
constexpr int LONGEST_TEXT = 2000;

// A list appears as its length, so three elements give "[3 elements]".
std::string valueText(const Log& field) {
    return field.object.isArray() ? formatString("[{0} elements]", field.object.size()) : field.object.toString();
}

// In a list, a numeric name is a position: "1" reads the second element. Otherwise the name is a
// key. A missing entry and a null one both read as "undefined".
std::string subField(const Value& value, const std::string& name) {
    const Value& entry =
        value.isArray() && game::StringUtil::isNumeric(name) ? value[toUint(toNumber(name))] : value[name];
    return entry.isNone() ? "undefined" : entry.toString();
}

// Stands in for an empty log, with maps nested deep enough to open a window from a window.
NetLog sampleRecord() {
    return NetLog(game::currentHost().clock().wallTime(), "asda",
                  parseJson(R"({"a":{"a":1,"b":"asd","c":{"d":1,"e":123}},"b":2})"), "Object");
}

// The panel owns the grid, so the reference is good only while the panel keeps it.
DevGrid& addGrid(DevPanel& panel, const char* name, Columns columns) {
    DevGrid& grid = panel.emplace<DevGrid>(std::move(columns));
    grid.setName(name);
    return grid;
}

}

std::vector<Log> Log::fieldsOf(const Value& value) {
    std::vector<Log> fields;
    for (const Value& element : value.elements())
        fields.push_back({std::to_string(fields.size()), element});
    for (const auto& [key, entry] : value.entries())
        fields.push_back({key, entry});
    return fields;
}

std::string Log::type() const {
    return object.isText()      ? "String"
           : object.isNumber()  ? "Number"
           : object.isArray()   ? "Array"
           : object.isBoolean() ? "Boolean"
                                : "Object";
}

// The new window becomes a child of the container, not of the window that was clicked, and is
// given the same container for its own children. Plain values are cut to `LONGEST_TEXT`
// characters.
void NetLogWindow::reveal(const Log& field, game::TextLabel& text, stage::SizedContainer& container) {
    if (field.opens())
        container.emplace<NetLogWindow>().setInfo(field, container);
    else
        text.setText(textSlice(field.object.toString(), 0, LONGEST_TEXT));
}

// The panel is made after the border and so lies over it, and the controls are children of the
// panel. The border therefore has to stay the first of the two, and the panel has to exist before
// the controls.
NetLogWindow::NetLogWindow()
    : DevPanel(0x000000, 0.8), border_(emplace<DevPanel>(0xFFFFFF)), panel_(emplace<DevPanel>(0x333333)),
      title_(panel_.addLabel("title")), refresh_(panel_.addButton("refresh", {this, [this] { fill(true); }})),
      close_(panel_.addButton("X", {this, &NetLogWindow::hide})), dataName_(panel_.addInput("dataName", "name")),
      dataName2_(panel_.addInput("dataName2", "id")),
      dataGrid_(addGrid(panel_, "dataGrid",
                        {{"key", 0.24}, {"type", 0.14}, {"value", 0.26}, {"first", 0.2}, {"second", 0.16}})),
      txt_(panel_.addLabel("txt")) {
    setName("window");
    title_.setFontName(embeds::TTFEmbeds::GameFontCyrillicBold()->fontName());
    title_.setFontSize(16);
    title_.setHAlign(game::Align::Left);
    // In the plain face: the stage's fonts have no other.
    txt_.setFontSize(10);
    // `container_` is read at the click, because `setInfo` sets it only after construction.
    dataGrid_.clicked.add({this, [this](int row) { reveal(fields_.at(row), txt_, *container_); }});
}

// Has to be called before the window is of use: it supplies the fields that `fill` reads and the
// container that clicks need.
void NetLogWindow::setInfo(const Log& field, stage::SizedContainer& container) {
    container_ = container;
    fields_ = Log::fieldsOf(field.object);
    title_.setText(field.type() + "   " + field.key);
    setSize(container.localBounds().width, container.localBounds().height);
    fill(false);
}

// On opening, the fourth column looks up "name" in each field and the fifth reads "undefined".
// After "refresh" both follow the inputs: with "name" and "id" typed in, a field holding
// {"id":5,"name":"x"} shows "x" and "5".
void NetLogWindow::fill(bool byInputs) {
    std::vector<DevGrid::Row> rows;
    for (const Log& field : fields_)
        rows.push_back(
            {{field.key, field.type(), valueText(field), subField(field.object, byInputs ? dataName_.text() : "name"),
              byInputs ? subField(field.object, dataName2_.text()) : "undefined"}});
    dataGrid_.setRows(std::move(rows));
}

void NetLogWindow::arrange(double outerWidth, double outerHeight) {
    const double margin = 2 * GAP, width = outerWidth - 2 * margin, height = outerHeight - 2 * margin;
    // The button, the two inputs and the gaps between them fill `inner` exactly. Were GAP 10 and
    // `width` 620, `inner` would be 600 and each input 240 wide, at 120 to 360 and 370 to 610.
    const double line = BUTTON_HEIGHT + GAP, inner = width - 2 * GAP, input = (inner - BUTTON_WIDTH) / 2 - GAP;
    // One unit larger than the panel on each side, which leaves a thin frame visible. These two
    // are placed in the window, the controls below in the panel.
    place(border_, {margin - 1, margin - 1, width + 2, height + 2});
    place(panel_, {margin, margin, width, height});
    place(title_, {GAP, GAP, inner - line, BUTTON_HEIGHT});
    place(close_, {width - line, GAP, BUTTON_HEIGHT, BUTTON_HEIGHT});
    place(refresh_, {GAP, GAP + line, BUTTON_WIDTH, BUTTON_HEIGHT});
    place(dataName_, {BUTTON_WIDTH + 2 * GAP, GAP + line, input, BUTTON_HEIGHT});
    place(dataName2_, {width - GAP - input, GAP + line, input, BUTTON_HEIGHT});
    // The height is chosen so that the grid ends at `height - TEXT_HEIGHT`, where the text begins.
    place(dataGrid_, {GAP, GAP + 2 * line, inner, height - 2 * line - TEXT_HEIGHT - GAP});
    place(txt_, {GAP, height - TEXT_HEIGHT, inner, TEXT_HEIGHT});
}

// The container is captured by reference, so it has to outlive the viewer. `UILog` passes itself,
// the viewer's parent.
NetLogViewer::NetLogViewer(stage::SizedContainer& container)
    : DevPanel(0x494949), refresh_(addButton("refresh", {this, &NetLogViewer::refresh})),
      dataGrid_(addGrid(*this, "dataGrid", {{"time", 0.36}, {"type", 0.17}, {"name", 0.47}})),
      dataGridName_(addGrid(*this, "dataGridName", {{"key", 0.4}, {"type", 0.26}, {"value", 0.34}})),
      objectText_(addLabel("objectText", "Текст")) {
    setName("netLog");
    dataGrid_.selectionChanged.add({this, &NetLogViewer::showFields});
    dataGridName_.selectionChanged.add(
        {this, [this, &container](int row) { NetLogWindow::reveal(fields_.at(row), objectText_, container); }});
}

void NetLogViewer::refresh() {
    std::vector<DevGrid::Row> rows;
    records_.clear();
    // Both cases yield a temporary deque that lives as long as the loop, so the loop walks a copy
    // of the log.
    for (const NetLog& record : NetLog::Logs().empty() ? std::deque{sampleRecord()} : NetLog::Logs()) {
        records_.push_back({record.key, record.value});
        rows.push_back({{formatDate(record.date, "{HH}:{mm}:{ss}:{ms}"), std::string(record.type), record.key},
                        record.type == NetLog::SEND ? 0xFFECC3u : 0xFFFFFFu});
    }
    dataGrid_.setRows(std::move(rows));
}

// Replaces `fields_` together with the rows, since the second grid's callback looks its row up
// there.
void NetLogViewer::showFields(int record) {
    fields_ = Log::fieldsOf(records_.at(record).object);
    std::vector<DevGrid::Row> rows;
    for (const Log& field : fields_)
        rows.push_back({{field.key, field.type(), valueText(field)}});
    dataGridName_.setRows(std::move(rows));
}

void NetLogViewer::arrange(double width, double height) {
    // The grids meet at 54% of the width. With a width of 1000 and a GAP of 10, the left one would
    // span 10 to 540 and the right one 550 to 990.
    const double top = BUTTON_HEIGHT + 2 * GAP, gridHeight = height - top - TEXT_HEIGHT, middle = width * 0.54;
    place(refresh_, {GAP, GAP, BUTTON_WIDTH, BUTTON_HEIGHT});
    place(dataGrid_, {GAP, top, middle - GAP, gridHeight});
    place(dataGridName_, {middle + GAP, top, width - middle - 2 * GAP, gridHeight});
    place(objectText_, {GAP, height - TEXT_HEIGHT, width - 2 * GAP, TEXT_HEIGHT});
}

UILog::UILog() : DevOverlay(0x000000) {
    setName("UILog");
    // The overlay is its own window container, so windows become later siblings of the viewer and
    // cover it.
    emplace<NetLogViewer>(*this);
}

void UILog::arrange(double width, double height) {
    // Resizes the viewer and the open windows alike, and skips children that are not panels.
    for (const Ref<game::DisplayObject>& child : children())
        if (const auto panel = child.as<DevPanel>()) panel->setSize(width, height);
}

}
