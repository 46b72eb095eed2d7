/*
 * Runs the baker on a scratch folder, from copy jobs through the cache to the published data, and
 * checks what is baked again, deleted or reported. Several runs in one test share the cache and
 * the data folder, as successive bakes do.
 */
#include "bake/core/Baker.h"
#include "bake/core/Files.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using namespace testing;

struct BakerTest : Test {
    // The jobs are collected anew each time, so a run sees sources that were changed or removed
    // since the last.
    BakeResult bake() {
        Jobs jobs;
        addCopyJobs(jobs, scratch.path() / "sources", "assets");
        BakeResult result = runJobs(jobs, cache);
        publish(result.outputs, data);
        return result;
    }

    // Must stay first: the members below take their paths from it while they are constructed.
    tests::ScratchFolder scratch;
    Cache cache{scratch.path() / "cache"};
    Path data = scratch.path() / "data";
};

TEST_F(BakerTest, RerunsOnlyTheJobWhoseSourceChanged) {
    scratch.write("sources/a.tex", "one");
    scratch.write("sources/a.xml", "two");
    EXPECT_THAT(bake().baked, SizeIs(2));
    EXPECT_THAT(bake().baked, IsEmpty());

    scratch.write("sources/a.xml", "three");
    EXPECT_THAT(bake().baked, ElementsAre("assets/a.xml"));
    // The job that did not run still has its output published.
    EXPECT_EQ(readFile(data / "assets/a.tex"), "one");
    EXPECT_EQ(readFile(data / "assets/a.xml"), "three");
    EXPECT_EQ(readFile(data / "data.xml"),
              "<data>\n  <file scale=\"1\">assets\\a.tex</file>\n  <file scale=\"1\">assets\\a.xml</file>\n</data>\n");
}

TEST_F(BakerTest, DeletesWhatItNoLongerMakesAndNothingElse) {
    const Path source = scratch.write("sources/old.tex", "old");
    // Lies in the published folder without having been baked, so cleaning up by folder alone would
    // delete it.
    const Path foreign = scratch.write("data/notes.txt", "mine");
    bake();
    remove(source);
    bake();
    EXPECT_FALSE(exists(data / "assets/old.tex"));
    EXPECT_TRUE(exists(foreign));
}

TEST_F(BakerTest, BakesAgainWhenTheCacheIsDamaged) {
    scratch.write("sources/a.tex", "pixels");
    bake();
    const Path entry = listFiles(scratch.path() / "cache").at(0);
    // One byte less is enough that the entry must not be used as it is.
    resize_file(entry, file_size(entry) - 1);
    EXPECT_EQ(bake().outputs.at("assets/a.tex"), "pixels");
}

TEST_F(BakerTest, AFailureNamesItsSourceAndIsNotRemembered) {
    const Jobs jobs = {
        {"bad", "core", {scratch.write("bad.svg", "")}, [](Outputs&) { throw std::runtime_error("torn"); }}};
    // The second attempt would not throw if the first had left a result in the cache.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { runJobs(jobs, cache); }, ThrowsMessage<SourceError>(EndsWith("bad.svg: torn")));
}

}
}
