/*
 * Checks the services behind the game: storage, languages, states, alerts, injection, device
 * measurements, formats, arithmetic and a queue. The Services tests log a whole client in and ask
 * it for the service, while others build a TestHost with an Engine, or just the object itself.
 * Tests of stored data read the files in the data folder or start a second client with the same
 * options. Expected strings often join several results, so one comparison covers both content and
 * order.
 */
#include "common/injection/Injector.h"
#include "common/system/ClassType.h"
#include "common/system/net/Socket.h"
#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/modules/alert/AlertManager.h"
#include "game/modules/devices/DeviceInfo.h"
#include "game/modules/formats/Formats.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/modules/states/StateDispatcher.h"
#include "game/modules/storage/StorageManager.h"
#include "game/utils/DeltaTime.h"
#include "game/utils/Math2.h"
#include "game/utils/QueueExcuter.h"
#include "journeys/support/Journey.h"
#include "support/FullDisk.h"

using namespace game;
using game::configurations::Configuration;

namespace {

using Services = tests::Journey;

// Two areas are compared. Values set on the manager itself are scratch and vanish with the client;
// values set through map go to the file.
TEST_F(Services, StoredValuesOutliveARestartAndTheScratchAreaDoesNot) {
    const tests::TestHostOptions options;
    tests::Player& first = logIn(options);
    first.get<StorageManager>().setValue("note", 1);
    // A value is kept inside the map of its path under the last key once more: path presets, 2,
    // host holds {"host":"reef"}. This is why the deleted "gone" leaves an empty map behind.
    first.get<StorageManager>().map("presets", 2).map("host").setValue("reef");
    first.get<StorageManager>().map("gone").setValue(1);
    first.get<StorageManager>().map("gone").deleteValue();
    first.get<StorageManager>().setValue("draft", 2);
    first.get<StorageManager>().deleteValue("draft");
    EXPECT_EQ(first.get<StorageManager>().getValue("note"), 1);
    EXPECT_TRUE(first.get<StorageManager>().getValue("draft").isAbsent());
    // Reading a path that does not exist creates its maps, so "never":{"3":{}} appears in the
    // saved file although nothing was set there.
    EXPECT_TRUE(first.get<StorageManager>().map("never", 3).value().isAbsent());
    first.get<StorageManager>().save();
    stopClient(first);
    EXPECT_THAT(options.dataFolder->everything(),
                HasSubstr(R"("presets":{"2":{"host":{"host":"reef"}}},"gone":{},"never":{"3":{}})"));

    auto& storage = logIn(options).get<StorageManager>();
    // The number 2 and the string "2" name the same key, and three keys in one call reach the same
    // entry as the chained calls did.
    EXPECT_EQ(storage.map("presets", "2", "host").value(), "reef");
    EXPECT_TRUE(storage.getValue("note").isAbsent() && storage.map("gone").value().isAbsent());
}

TEST_F(Services, AReadReplacesNoValueOnItsPathAndAWriteReplacesWhatIsInTheWay) {
    auto& storage = logIn().get<StorageManager>();
    // The value lands at k.k, since the last key is repeated. Reading the path k, k needs a map at
    // that very place, and the empty string gives way to one.
    storage.map("k").setValue("");
    EXPECT_TRUE(storage.map("k", "k").value().isAbsent());
    EXPECT_TRUE(storage.map("k").value().isMap()) << "an empty entry becomes the map of the path";

    storage.map("k").setValue("tide");
    // "tide" is not empty, so this read finds nothing and leaves it alone.
    EXPECT_TRUE(storage.map("k", "k", "x").value().isAbsent());
    EXPECT_EQ(storage.map("k").value(), "tide");

    // A write is stronger than a read: "tide" is replaced by a map, and the value of k becomes
    // {"k":1}.
    storage.map("k", "k").setValue(1);
    EXPECT_EQ(storage.map("k").value(), Value::map({{"k", 1}}));
}

TEST_F(Services, WhatAFullDiskRefusedIsWrittenOnceThereIsRoom) {
    const tests::TestHostOptions options;
    tests::Player& player = logIn(options);
    auto& storage = player.get<StorageManager>();
    tests::onAFullDisk([&] {
        // The caller gets the error, but the value stays in the store's memory to be written
        // later.
        EXPECT_THROW(storage.map("harbour").setValue("kept"), Error);
        // Lets a repeated write come due while the disk is still full. The value must survive that
        // failure too.
        player.step(6'000);
    });
    EXPECT_THAT(options.dataFolder->everything(), Not(HasSubstr("kept")));
    // With room again, the same stretch of time is enough for the value to reach the file without
    // another call to setValue.
    player.step(6'000);
    EXPECT_THAT(options.dataFolder->everything(), HasSubstr(R"("harbour":"kept")"));
    EXPECT_TRUE(storage.map("harbour").value() == "kept");
}

TEST_F(Services, ARuntimeThatKeepsNoListOfLanguagesStillNamesTheSystemsOwn) {
    tests::TestHostOptions options;
    options.language = "ru";
    options.languages.emplace();
    tests::Player& player = logIn(options);
    EXPECT_EQ(Environment::languages(), std::nullopt);
    EXPECT_EQ(Environment::language(), "ru");
    // The number format follows the language, with a decimal comma and a gap between thousands.
    EXPECT_EQ(player.get<NumberFormat>().format(1234.5), "1 234,50");
}

TEST_F(Services, AStateChangeIsAnnouncedInThreeSteps) {
    auto& states = logIn().get<IStateDispatcher>();
    std::string heard;
    // Writes "-" for a missing state, so each event shows which of its states were set.
    const auto name = [](const Weak<State>& state) { return state ? state->name() : "-"; };
    for (const auto type : {StateEvent::EXIT, StateEvent::ENTER})
        states.addEventListener(
            type, {this, [&](StateEvent& e) { heard += name(e.previous) + name(e.current) + name(e.next) + " "; }});
    states.addEventListener(Event::CHANGE,
                            {this, [&](ChangeStateEvent& e) { heard += name(e.previous) + name(e.current) + " "; }});
    const auto a = make<State>("a"), b = make<State>("b");
    // The second "a" equals the current state and announces nothing, so three calls give two
    // rounds of events.
    for (const Ref<State>& state : {a, a, b})
        states.setCurrent(state);
    EXPECT_THROW(states.setCurrent(nullptr), Error);
    // For the change from a to b, EXIT gives "-ab": no previous, current a, next b. ENTER gives
    // "aab", as previous has already moved up to a while current has not changed yet. CHANGE gives
    // "ab", the finished change. The null state throws and adds nothing.
    EXPECT_EQ(heard, "--a --a -a -ab aab ab ");
    EXPECT_EQ(states.previous(), a.get());
    EXPECT_EQ(states.current(), b.get());
}

TEST_F(Services, TheStateDispatcherIsOneObjectThatKeepsItsBusToItself) {
    tests::Player& player = logIn();
    auto& states = player.get<StateDispatcher>();
    // The three types must lead to one object, or listeners added through one would miss changes
    // made through another.
    EXPECT_EQ(&player.get<IStateDispatcher>(), &states);
    EXPECT_EQ(&player.get<IStateListener>(), &states);
    // The object cannot be reached as an IDispatcher, although it takes listeners itself.
    EXPECT_FALSE(as<IDispatcher>(&states));
    states.addEventListener(Event::CHANGE, {this, [] {}});
    EXPECT_TRUE(states.hasEventListener(Event::CHANGE));
    EXPECT_FALSE(states.hasEventListener(StateEvent::ENTER));
    states.removeEventListeners();
    EXPECT_FALSE(states.hasEventListener(Event::CHANGE));
    EXPECT_FALSE(states.any({}));
}

TEST(Application, AnswersForItsOwnClassAsTheSocketDoesAndAnEmptyValueHasNoClass) {
    using common::system::ClassType, common::system::ITypeObject, common::system::net::Socket;
    tests::TestHost host;
    const Engine engine(host);
    // Pairs a value with the class expected for it. A class stands for itself, an object for its
    // own most derived class, and an absent or null value for none.
    const std::pair<Value, const Class*> rows[] = {
        {Value(), nullptr},
        {nullptr, nullptr},
        {classOf<Application>(), &classOf<Application>()},
        {make<Application>(), &classOf<Application>()},
        {make<GameApplication>(), &classOf<GameApplication>()},
        {make<Socket>(host), &classOf<Socket>()},
    };
    for (const auto& [value, type] : rows) {
        EXPECT_EQ(ClassType::getAsClass(value), type) << value.toString();
        // Values that can report their own type must name the very same class object, so addresses
        // are compared.
        if (const auto object = value.as<ITypeObject>())
            EXPECT_EQ(&object->getType(), &ClassType::getInstanceType(value)) << value.toString();
    }
    EXPECT_TRUE(classOf<Application>().isA(classOf<ITypeObject>()));
    // Where getAsClass answers null for an absent value, getInstanceType returns a reference and
    // has to throw.
    EXPECT_ERROR(ClassType::getInstanceType(Value()), TypeError, "no value has no class");
}

TEST(Alerts, ShowTheirThreeTextsOnlyWhereTheSystemHasDialogs) {
    for (const bool dialogs : {true, false}) {
        tests::TestHost host({.alerts = dialogs});
        const Engine engine(host);
        Logger logger;
        AlertManager alerts(logger);
        // Counted before the call, so the check below shows that an alert writes no log line,
        // whether or not there are dialogs.
        const std::size_t lines = tests::logLines().size();
        alerts.alert("Update", "A new one\nat the quay", "DOWNLOAD", {});
        ASSERT_EQ(host.system().alerts.size(), dialogs ? 1u : 0u);
        EXPECT_EQ(tests::logLines().size(), lines);
        // Without dialogs the list is empty and has no first entry to read.
        if (!dialogs) continue;
        const auto& shown = host.system().alerts[0];
        EXPECT_EQ(shown.title + "|" + shown.message + "|" + shown.button, "Update|A new one\nat the quay|DOWNLOAD");
    }
}

TEST(Alerts, ASystemThatFailsToShowOneCostsALogLineAndNotTheCaller) {
    tests::TestHost host;
    const Engine engine(host);
    Logger logger;
    AlertManager alerts(logger);
    // Makes the system throw when asked for a dialog. The manager must catch that and log it under
    // its own class and method name.
    host.system().alertRefusal = "the dialog cannot be shown";
    const tests::ExpectedError error("[game.modules.alert.AlertManager][alert], Error: the dialog cannot be shown");
    EXPECT_NO_THROW(alerts.alert("Update", "A new one", "DOWNLOAD", {}));
    EXPECT_THAT(host.system().alerts, IsEmpty());
}

/// Sets itself up from what it was given.
struct Rigging : IInitialize {
    // Registers the field under its name, which is how the injector learns that it has to be
    // filled.
    static void describe(Describe<Rigging>& type) { type.base<IInitialize>().inject("logger", &Rigging::logger); }

    void initialize() override {
        // Fails unless injection came first, so a successful run proves the order of the two
        // steps.
        if (!logger) throw Error("rigged without a logger");
        logger->note("rigged");
    }

    Weak<ILogger> logger;
};

TEST(InitializeManager, InjectsFromEveryParentBeforeTheObjectSetsItselfUpAndLeavesItsErrorsToTheCaller) {
    tests::TestHost host;
    const Engine engine(host);
    // The logger is mapped in the root alone and the child has no mapping of its own, so it must
    // be found through the parent.
    common::injection::Injector root, injector(&root);
    root.map<ILogger>().toSingleton(classOf<Logger>());
    Rigging rigging;
    InitializeManager(injector).initialize(rigging);
    EXPECT_TRUE(tests::logged("Info:    rigged"));

    Rigging unrigged;
    // An injector with no mapping leaves the field empty without complaint. The error comes from
    // the object's own initialize and passes through the manager.
    EXPECT_ERROR(InitializeManager(*make<common::injection::Injector>()).initialize(unrigged), Error,
                 "rigged without a logger");
}

TEST(DeviceInfo, MeasuresTheDeviceOnceOrFallsBackOnBothValuesTogether) {
    tests::TestHost host;
    const Engine engine(host);
    const auto settings = make<Configuration>(*make<Application>());
    DeviceRAMInterface& device = DeviceRAMInterface::deviceRAM();
    EXPECT_EQ(&DeviceRAMInterface::deviceRAM(), &device);
    // The host's memory and texture size are good enough for HIGH here, which is the base for the
    // fallback below.
    const AndroidDeviceInfo measured(*settings);
    EXPECT_EQ(measured.totalMemory(), 2048);
    EXPECT_EQ(measured.textureMaxSize(), device.getTextureMaxSize());
    EXPECT_EQ(&measured.supportQuality(), &DeviceSupportQuality::HIGH);

    // The extension is looked up by its name: an unknown name gives null, while an unknown method
    // on a known extension throws.
    const auto extension = DeviceRAMContext::createExtensionContext("gullhaven.extensions.DeviceRAM");
    ASSERT_TRUE(extension);
    EXPECT_EQ(extension->call("getTotalMemory"), 2048);
    EXPECT_THROW(extension->call("getBatteryLevel"), ArgumentError);
    EXPECT_FALSE(DeviceRAMContext::createExtensionContext("gullhaven.extensions.Vibration"));

    // Takes away the memory figure alone. The texture size falls back with it, giving 1024 and
    // 2048 together and so NORMAL.
    tests::TestHost silent({.memoryMegabytes = 0});
    const Engine silentEngine(silent);
    // The same device object now answers from the newer host. It throws, and AndroidDeviceInfo
    // turns that into the fallback values.
    EXPECT_THROW(device.getTotalMemory(), IllegalOperationError);
    const AndroidDeviceInfo untold(*settings);
    EXPECT_EQ(untold.totalMemory(), 1024);
    EXPECT_EQ(untold.textureMaxSize(), 2048);
    EXPECT_EQ(&untold.supportQuality(), &DeviceSupportQuality::NORMAL);
}

TEST(DeviceInfo, TakesOnlyAWholeNumberOfThirtyTwoBitsFromTheExtension) {
    // The right side is what must be read. 2147483647 is the largest accepted number and one more
    // gives 0 instead of wrapping. Fractions are not cut to whole numbers, and the text "512" is
    // not converted.
    const std::pair<Value, int> cases[] = {{4096, 4096},      {-1, -1},           {2147483647.0, 2147483647},
                                           {2147483648.0, 0}, {-2147483649.0, 0}, {1.5, 0},
                                           {Value("512"), 0}, {Value(), 0},       {std::nan(""), 0}};
    for (const auto& [result, read] : cases)
        EXPECT_EQ(DeviceRAMInterface::wholeNumber(result), read) << result.toString();
}

TEST(DeviceSupportQuality, IsTheLastLevelWhoseConditionTheDeviceMeets) {
    // The columns are memory, texture size, screen size and expected level. Compare the rows with
    // 2048 of memory: texture 4096 and screen 1280 reach level 4, a texture of 2048 lowers that to
    // 2, and a screen of 639 drops it to 0.
    const int cases[][4] = {{400, 4096, 1280, 0}, {4096, 1024, 1280, 0}, {512, 4096, 1280, 1}, {2048, 2048, 1280, 2},
                            {1024, 4096, 640, 3}, {2048, 4096, 1280, 4}, {2048, 4096, 639, 0}};
    for (const auto& [memory, texture, screen, level] : cases)
        EXPECT_EQ(DeviceSupportQuality::of(memory, texture, screen, Configuration::minRamSize).value(), level)
            << memory << " " << texture;
}

TEST(Formats, WriteDurationsAndNumbers) {
    // Returns the key itself, so a localized unit appears in the results as its key.
    struct Keys : ILocalizeProvider {
        std::string localize(std::string_view key) const override { return std::string(key); }
    } keys;
    tests::TestHost host;
    const Engine engine(host);
    const TimeFormat time(keys);
    constexpr int DAY = 86400;
    // Pairs a result with its expected text. 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, and formatWith keeps the two largest units: "1d 01h". With false as second argument
    // empty units are skipped, so a day and 5 seconds give "1d 5s". The Russian word for days
    // follows the last digit: 11, 114 and 25 take three different forms. Negative and NaN
    // durations give zeros or an empty text, depending on the method.
    const std::pair<std::string, const char*> cases[] = {
        {time.formatWith(5.9), "05s"},
        {time.formatWith(780), "13m 00s"},
        {time.formatWith(3725), "01h 02m"},
        {time.formatWith(90061), "1d 01h"},
        {time.formatWith(NaN), "00:00"},
        {time.formatWith(65, true, false), "1m 5s"},
        {time.formatWith(65, true, true, true, false), "01 05"},
        {time.formatWith(30, true, true, false), "0"},
        {time.formatWith(125, true, true, false), "02m"},
        {time.formatWith(3725, false), "1h 2m "},
        {time.formatWith(DAY + 5, false), "1d 5s"},
        {time.format(3725), "0:01:02:05"},
        {time.formatFullTime(90061), "1 день 01:01:01"},
        {time.formatFullTime(5), "00:05"},
        {time.formatShortTime(3725, "D", "H", "M", "S"), "01H 02M"},
        {time.formatDays(11 * DAY) + time.formatDays(114 * DAY) + time.formatDays(25 * DAY), "11 день114 дня25 дней"},
        {time.formatFullTime(11 * DAY), "11 день 00:00:00"},
        {time.formatFullTime(-1) + time.formatDays(-1), "00:00:0000:00:00"},
        {time.formatDays(3600), ""},
        {time.formatWith(-1, false) + time.formatWith(NaN, false), ""},
        {time.formatWith(0, false), ""},
        {time.format(-1) + time.format(NaN), "00:0000:00"},
        {time.formatShortTime(-1, "D", "H", "M", "S"), "00:00:00"},
        {time.formatShortTime(DAY + 3600, "D", "H", "M", "S"), "1D 01H"},
        {time.formatShortTime(65, "D", "H", "M", "S"), "01M 05S"},
        {time.formatFullTime(3725), "01:02:05"},
        // Beyond the largest whole number of seconds, a duration stays at it rather than wrapping to a negative one.
        {time.formatWith(1e12), "24855d 03h"},
        {NumberFormat().format(-123456.789), "-123,456.79"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);

    const DeltaTime watch;
    host.step(1500);
    // 1500 milliseconds are 1.5 seconds, and the argument scales them: 1.5 times 2 is 3.
    EXPECT_EQ(watch.getTime(2), 3);
}

TEST(Math, RoundsAndTurns) {
    // Halves go up, towards positive infinity, so -2.5 gives -2. A value a hair below a half
    // counts as the half: 2.49999999 gives 3, but 2.4999 gives 2.
    for (const auto& [x, rounded] : {std::pair(2.5, 3), {-2.5, -2}, {2.49999999, 3}, {-2.50000001, -2}, {2.4999, 2}})
        EXPECT_EQ(Round::round(x), rounded) << x;
    // A negative angle turns only once.
    for (const auto& [degrees, fixed] :
         {std::pair(720.0, 0.0), {360, 0}, {-360, 0}, {-30, 330}, {725.5, 5.5}, {-400, -40}, {-1e-20, 0}})
        EXPECT_EQ(Math2::fixDegrees(degrees), fixed) << degrees;
    // Here y grows downwards, as on a screen, so the point above the origin (0, -1) lies at 90
    // degrees.
    for (const auto& [x, y, degrees] : {std::tuple(0, -1, 90), {-1, 0, 180}, {0, 1, 270}, {1, 1, 315}})
        EXPECT_EQ(Math2::degrees(0, 0, x, y), degrees) << x << "," << y;
    // 10 times the cosine of 45 degrees is about 7.07, which becomes 7. The y is positive here, so
    // this method does not flip the axis as degrees does.
    EXPECT_EQ(Math2::polarDeg(10, 45), (Point{7, 7}));
    EXPECT_EQ(Math2::polarDeg(1, 180), (Point{-1, 0}));
    Point start{1, 1};
    // One point serves as both origin and target: 1 plus 7 gives 8 on each axis, and the returned
    // reference is that same point.
    EXPECT_EQ(&Math2::polarFromDeg(start, 10, 45, start), &start);
    EXPECT_EQ(start, (Point{8, 8}));
    // NaN passes through instead of turning into one of the bounds.
    EXPECT_TRUE(std::isnan(Math2::clamp(NaN, 0, 1)));
}

TEST(QueueExcuter, TellsWhenItRanOut) {
    QueueExcuter queue;
    std::string ran;
    for (const char mark : {'a', 'b', 'c'})
        queue.enqueue([&, mark] { ran += mark; });
    // The arguments are stored with the entry and handed over when it runs, giving "d4".
    queue.enqueue([&](Arguments args) { ran += args[0].toString() + args[1].toString(); }, {"d", 4});
    EXPECT_EQ(queue.count(), 4);
    EXPECT_TRUE(queue.execute(0));
    EXPECT_TRUE(queue.execute());
    EXPECT_TRUE(queue.execute());
    // The result tells whether entries are left, not whether anything ran: this call runs the last
    // entry and still returns false.
    EXPECT_FALSE(queue.execute(5));
    EXPECT_EQ(ran, "abcd4");
    queue.enqueue([&] { ran += "e"; });
    // Drops the waiting entry without running it, so no "e" is added.
    queue.clear();
    EXPECT_FALSE(queue.execute());
    EXPECT_EQ(ran, "abcd4");
}

}
