/*
 * Expands template calls, loops and conditions in small XML files written to a scratch folder, and
 * compares the resulting text. One helper writes the file, looks up the template files that serve
 * its place in the folder and expands it. The tests cover the language itself, which folder's
 * templates win, and the messages for faults.
 */
#include "bake/core/Templates.h"

#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name may contain folders, and its place decides which template files apply; the folder
// passed in is the top of that search.
std::string expand(const tests::ScratchFolder& folder, const Path& name, const std::string& body) {
    const Path file = folder.write(name, "<r>" + body + "</r>");
    return toText(expandTemplates(file, templateFilesFor(file, folder.path())).document_element());
}

TEST(Templates, WriteOutCallsLoopsAndConditions) {
    // With w=10, h becomes 20 and (10-4)/4 is 1.5; with w=8 they are 16 and 1. The title is no
    // parameter and so passes on to the element. In the loop the shorter list starts over, so i=3
    // is paired with x again.
    const std::pair<const char*, const char*> cases[] = {
        {R"x(<template id="t" w="10" h="{w*2}"><a s="{(w-4)/4} {h}"/></template><t/><t w="8" title="n"/>)x",
         R"(<a s="1.5 20"/><a s="1 16" title="n"/>)"},
        {R"(<each i="1..3" c="x y"><a if="{i%2}" v="{c}{i}"/></each>)", R"(<a v="x1"/><a v="x3"/>)"},
        // What fills a slot sees the caller's parameters, not the template's.
        {R"(<template id="t" v="inner"><a><slot/></a></template><each v="outer"><call template="t"><b>{v}</b></call></each>)",
         "<a><b>outer</b></a>"},
    };
    // The expected text goes through the same expansion, so differences in formatting cannot
    // matter; each call gets an empty folder of its own.
    for (const auto& [source, written] : cases)
        EXPECT_EQ(expand({}, "a.xml", source), expand({}, "b.xml", written));
}

TEST(Templates, ServeTheirOwnFolderAndThoseBelow) {
    const tests::ScratchFolder folder;
    // Both files define t: the nearer one wins for files in and below shop, and clan falls back on
    // the one at the top.
    folder.write("_all.xml", R"(<r><template id="t"><common/></template></r>)");
    folder.write("shop/_shop.xml", R"(<r><template id="t"><special/></template></r>)");
    EXPECT_THAT(expand(folder, "shop/deep/a.xml", "<t/>"), HasSubstr("special"));
    EXPECT_THAT(expand(folder, "clan/a.xml", "<t/>"), HasSubstr("common"));
}

TEST(Templates, FaultsNameTheFileAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a v="{nope}"/>)", "nope"},
        {R"(<a v="{1/0}"/>)", "cannot work out"},
        {R"(<template id="t"><t/></template><t/>)", "calls itself"},
        {R"(<call template="gone"/>)", "no template gone"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { expand({}, "bad.xml", fault.first); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.xml"), HasSubstr(fault.second))));
}

}
}
