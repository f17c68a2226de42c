/*
 * Reads a source tree as text and reports two kinds of fault: a class with a `Declare` that no
 * fitting Declarations.cpp calls, and a list function that core/GameClasses.cpp does not lead to.
 * The helpers turn files into names with regular expressions, and ListFaults joins them, first
 * matching headers to lists and then following the calls from list to list. One test runs this
 * over the real src/game tree and expects no faults. The fixture writes small trees to a temporary
 * folder and compares exact fault texts, so their wording and order matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace DeclarationListsTests {
namespace {

namespace fs = std::filesystem;

constexpr const char* ListName = "Declarations.cpp";
constexpr const char* GameClassesPath = "core/GameClasses.cpp";

// A file that cannot be opened gives an empty string, not an error, so a caller that needs the
// file must check for it first.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The classes of a header that declare themselves to the class table: for each `static void Declare(`, the
// class of the namespace whose definition was opened last before it.
std::vector<std::string> DeclaringClasses(const std::string& header) {
    // Classes of a namespace start their lines; nested ones are indented.
    static const std::regex opening(R"(^(?:template\s*<.*>\s*)?(?:class|struct)\s+(\w+)\b[^;]*$)");
    std::vector<std::string> classes;
    std::string current;
    for (const std::string& line : Lines(header)) {
        std::smatch found;
        // `current` changes only on a line that starts with class, struct or a one-line template
        // head and holds no semicolon. A forward declaration such as `class Foo;` therefore leaves
        // the class opened before it in place.
        if (std::regex_search(line, found, opening)) current = found[1];
        if (line.find("static void Declare(") != std::string::npos && !current.empty())
            classes.push_back(current);
    }
    return classes;
}

// The first group of every match, in order.
std::vector<std::string> Captures(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1]);
    return found;
}

// The classes a list calls `Declare` of, by their last name.
std::set<std::string> ListedClasses(const std::string& list) {
    // The name must stand right before `::Declare(`, with at most template arguments between.
    // `Ns::Two::Declare(table)` gives `Two`, and `Grid<int>::Declare(table)` gives `Grid`.
    static const std::regex call(R"((\w+)\s*(?:<[^;()]*>)?::Declare\()");
    const std::vector<std::string> names = Captures(list, call);
    return {names.begin(), names.end()};
}

// Works on the path text alone and writes forward slashes, so the fault texts do not depend on the
// platform's separator.
std::string Relative(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

// What is wrong with the class lists of the game's tree at `root`: a class with a `Declare` that the lists of
// its folder do not call (the folder's own list, else the nearest one above it, and the lists below that
// list's folder, which hold the classes whose bases they declare), and a list that the game's class table
// never reaches.
std::vector<std::string> ListFaults(const fs::path& root, std::size_t* checked = nullptr) {
    std::map<fs::path, std::set<std::string>> lists;
    std::vector<fs::path> headers;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().filename() == ListName)
            lists.emplace(entry.path().parent_path(), ListedClasses(ReadWhole(entry.path())));
        else if (entry.path().extension() == ".h")
            headers.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the faults the same order on every
    // run, as the exact comparisons in the tests need.
    std::sort(headers.begin(), headers.end());

    std::vector<std::string> faults;
    for (const fs::path& header : headers) {
        const std::vector<std::string> classes = DeclaringClasses(ReadWhole(header));
        // Adds to the caller's counter rather than setting it, so the caller must start it at
        // zero.
        if (checked != nullptr) *checked += classes.size();
        if (classes.empty()) continue;
        // With a list in `a` only, `a/items/Two.h` climbs to `a`. The climb stops at `root` even
        // when no list is there; otherwise it could leave the tree and never end, because the
        // parent of the top directory is itself.
        fs::path folder = header.parent_path();
        while (!lists.contains(folder) && folder != root) folder = folder.parent_path();
        for (const std::string& name : classes) {
            bool listed = false;
            for (const auto& [listFolder, names] : lists) {
                // Seen from `a`, the list folder `a` gives `.`, `a/sub` gives `sub` and `b` gives
                // `../b`. Only the first two count.
                const std::string below = Relative(listFolder, folder);
                if ((below == "." || !below.starts_with("..")) && names.contains(name)) listed = true;
            }
            if (!listed)
                faults.push_back(Relative(header, root) + ": " + name + " is in no " + ListName +
                                 " of its folder");
        }
    }

    // The lists' functions reached from the table's functions, directly or through other lists.
    static const std::regex definition(R"(void\s+(Declare\w+)\s*\(\s*ClassTable\s*&)");
    // `Declare\w+` needs at least one more word character, which leaves out `One::Declare(table)`.
    // A definition is not taken for a call either, since its parentheses hold `ClassTable& table`
    // and not `table` alone.
    static const std::regex call(R"(\b(Declare\w+)\s*\(\s*table\s*\))");
    std::map<std::string, std::vector<std::string>> callsOf;
    std::vector<std::pair<fs::path, std::string>> functions;
    for (const auto& [listFolder, names] : lists) {
        const std::string list = ReadWhole(listFolder / ListName);
        const std::vector<std::string> defined = Captures(list, definition);
        const std::vector<std::string> calls = Captures(list, call);
        // Calls are gathered per file, so each function defined in a list counts as making all the
        // calls of that file.
        for (const std::string& function : defined) {
            functions.emplace_back(listFolder / ListName, function);
            callsOf[function] = calls;
        }
    }
    std::set<std::string> reached;
    std::vector<std::string> pending = Captures(ReadWhole(root / GameClassesPath), call);
    while (!pending.empty()) {
        const std::string function = pending.back();
        pending.pop_back();
        // A name seen before is dropped here, which ends the walk even when two lists call each
        // other.
        if (!reached.insert(function).second) continue;
        // A called name that no list defines gets an empty entry and leads nowhere. It is no
        // fault, because the last loop looks at defined functions only.
        for (const std::string& next : callsOf[function]) pending.push_back(next);
    }
    for (const auto& [list, function] : functions)
        if (!reached.contains(function))
            faults.push_back(Relative(list, root) + ": " + function + " is not reached from " +
                             GameClassesPath);
    return faults;
}

TEST(DeclarationListsTest, EveryDeclaringClassOfTheGameIsInItsFoldersList) {
    const fs::path root = fs::path(COGMIRE_SOURCE_DIR) / "src" / "game";
    // Without this file the walk would start from nothing and report every list as unreached.
    ASSERT_TRUE(fs::exists(root / GameClassesPath));
    std::size_t checked = 0;
    EXPECT_EQ(ListFaults(root, &checked), std::vector<std::string>{});
    // Guards against a pass that checked next to nothing, for example because the header pattern
    // stopped matching.
    EXPECT_GT(checked, 100u);
}

// Small trees that show what the check finds.
class DeclarationListsFixture : public testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep test processes that run side by side out of each
        // other's folder.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        mRoot = fs::temp_directory_path() /
                ("cogmire-declaration-lists-" + test + "-" + std::to_string(::getpid()));
        fs::remove_all(mRoot);
    }
    void TearDown() override { fs::remove_all(mRoot); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((mRoot / path).parent_path());
        std::ofstream(mRoot / path, std::ios::binary) << text;
    }

    // Holds two traps for the class search: `class Decoy {` sits in a comment and so does not
    // start its line, and `struct Record;` is indented and ends in a semicolon. The `Declare`
    // after them must still go to `name`.
    static std::string Header(const std::string& name) {
        return "#pragma once\nnamespace Game {\n// class Decoy {\nclass " + name +
               " : public Base<int> {\npublic:\n" +
               "    struct Record;\n    static void Declare(ClassTable& table);\n};\n}\n";
    }

    // The parameter in the built text must be called `table`, since the call pattern looks for
    // that word.
    static std::string List(const std::string& function, const std::vector<std::string>& classes,
                            const std::vector<std::string>& lists = {}) {
        std::string text =
            "#include \"core/GameClasses.h\"\nnamespace Game {\nvoid " + function + "(ClassTable& table) {\n";
        for (const std::string& name : classes) text += "    " + name + "::Declare(table);\n";
        for (const std::string& list : lists) text += "    " + list + "(table);\n";
        return text + "}\n}\n";
    }

    fs::path mRoot;
};

TEST_F(DeclarationListsFixture, FindsEveryClassMissingFromItsFoldersListsAndEveryListNeverReached) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> faults;
    };
    const std::string table = "void DeclareGameClasses() {\n    DeclareA(table);\n    DeclareB(table);\n}\n";
    // In the first case `Two` in `a/items` is found in the list of `a`, and `Three` in `a` is
    // found in the list below it, in `a/sub`. In the third case `b` has a list of its own, so the
    // entry for `Two` in the list of `a` does not count.
    const std::vector<Case> cases = {
        {"listed in its own folder, one above and one below",
         {{"a/One.h", Header("One")},
          {"a/items/Two.h", Header("Two")},
          {"a/Three.h", Header("Three")},
          {"a/Declarations.cpp", List("DeclareA", {"One", "Ns::Two"})},
          {"a/sub/Declarations.cpp", List("DeclareB", {"Ns::Three"})}},
         {}},
        {"missing from its folder",
         {{"a/One.h", Header("One")},
          {"a/Two.h", Header("Two")},
          {"a/Declarations.cpp", List("DeclareA", {"One"})}},
         {"a/Two.h: Two is in no Declarations.cpp of its folder"}},
        {"listed only by another folder",
         {{"a/One.h", Header("One")},
          {"b/Two.h", Header("Two")},
          {"a/Declarations.cpp", List("DeclareA", {"One", "Two"})},
          {"b/Declarations.cpp", List("DeclareB", {})}},
         {"b/Two.h: Two is in no Declarations.cpp of its folder"}},
        {"a second class of one header",
         {{"a/Pair.h", Header("One") + Header("Two")}, {"a/Declarations.cpp", List("DeclareA", {"One"})}},
         {"a/Pair.h: Two is in no Declarations.cpp of its folder"}},
        {"a list the table never calls",
         {{"a/One.h", Header("One")},
          {"c/Two.h", Header("Two")},
          {"a/Declarations.cpp", List("DeclareA", {"One"})},
          {"c/Declarations.cpp", List("DeclareC", {"Two"})}},
         {"c/Declarations.cpp: DeclareC is not reached from core/GameClasses.cpp"}},
        {"a list reached through another list",
         {{"a/One.h", Header("One")},
          {"a/part/Two.h", Header("Two")},
          {"a/Declarations.cpp", List("DeclareA", {"One"}, {"DeclareAPart"})},
          {"a/part/Declarations.cpp", List("DeclareAPart", {"Two"})}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, or the lists and headers of the case before would
        // count too.
        fs::remove_all(mRoot);
        Write(GameClassesPath, table);
        for (const auto& [path, text] : c.files) Write(path, text);
        EXPECT_EQ(ListFaults(mRoot), c.faults);
    }
}

} // namespace
} // namespace DeclarationListsTests
