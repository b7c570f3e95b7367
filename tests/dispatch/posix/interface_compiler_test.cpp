/*
 * Runs the built interface compiler as a separate process and judges it by its exit status, the
 * first line of its error output and the files it writes. Define, WithMember and Sink build the
 * text of in/b.idl, which is compiled together with in/a.idl, and Compile returns the error
 * message or an empty string. The fixture makes a scratch folder for each test and removes it
 * afterwards. Within one test the folder lasts, so later runs meet the output and the lock file of
 * earlier ones.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "platform/shared_library.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFirstFile[] =
    "enum Shade { kDark };\n"
    "[uuid(00000000-0000-0000-0000-000000000001), helpstring(\"A\")]\n"
    "interface A : IDispatch { HRESULT Run(); [propget] HRESULT Size([out, retval] long* s); };\n";

std::string Define(const std::string& declaration, char lastDigit = '2') {
  return std::string("[uuid(00000000-0000-0000-0000-00000000000") + lastDigit +
         "), helpstring(\"B\")]\ninterface " + declaration;
}

std::string WithMember(const std::string& member) {
  return "import \"a.idl\";\n" + Define("B : A {\n" + member + "\n};");
}

std::string Sink(const std::string& methods) {
  return "[uuid(00000000-0000-0000-0000-000000000002), helpstring(\"S\")]\n"
         "dispinterface S { properties: methods:\n" +
         methods + "\n};\n";
}

// Runs the compiler over two files in a scratch folder.
class InterfaceCompilerTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "in");
    // The temporary stream is closed at the end of the statement, so the text is complete before
    // the compiler starts.
    std::ofstream(folder_ / "in/a.idl") << kFirstFile;
  }

  // Tests that run in one process share the folder's name, so an in/slots.lock left behind would
  // hold the next test to the wrong layout.
  void TearDown() override { fs::remove_all(folder_); }

  // Gives the error message, if any.
  std::string Compile(const std::string& secondFile) {
    std::ofstream(folder_ / "in/b.idl") << secondFile;
    const fs::path compiler = ThisModulePath().parent_path() / "../native/interface_compiler";
    // Changing to the folder first makes the paths in the messages relative, as in `in/b.idl:2`.
    // The quotes keep a path with spaces in one piece, and the redirection empties `errors` at
    // each run, so no old message is read.
    const std::string command = "cd '" + folder_.string() + "' && '" + compiler.string() +
                                "' Describe out in a.idl b.idl 2>errors";
    const bool failed = std::system(command.c_str()) != 0;

    std::ifstream errors(folder_ / "errors");
    std::string message;
    std::getline(errors, message);
    // A failure without a message fails the test, and so does a message without a failure.
    EXPECT_EQ(failed, !message.empty());
    return message;
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path folder_ = fs::temp_directory_path() / ("idl_" + std::to_string(getpid()));
};

// The cases also fix what counts as the same name: case is ignored, so `run` clashes with `Run`
// and `kDARK` with `kDark`, and a method and a property of one name clash too, whichever comes
// first.
TEST_F(InterfaceCompilerTest, GivesFileLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"/* two\nlines */ interface", "2: error: expected a name but found the end of the file"},
      {"\n/* open", "2: error: the comment is never closed"},
      {"import \"c.idl\";", "1: error: there is no file 'c.idl'"},
      {"import \"b.idl\";", "1: error: 'b.idl' imports this file in turn"},
      {"interface B : IDispatch {};", "1: error: 'B' needs a uuid and a helpstring"},
      {"[uuid(12-34)] interface B;", "1: error: '12-34' is not an interface id"},
      {Define("A : IDispatch {};"), "2: error: 'A' is already declared at in/a.idl:3"},
      {Define("A;"), "2: error: 'A' has another id at in/a.idl:3"},
      {Define("B : IDispatch {};", '1'), "already belongs to 'A' at in/a.idl:3"},
      {Define("B : A {};"), "2: error: the base 'A' is neither defined above nor imported"},
      {"enum Tone { kDARK };", "1: error: 'kDARK' is already declared at in/a.idl:1"},
      {WithMember("HRESULT run();"), "4: error: 'run' is already declared at in/a.idl:3"},
      {WithMember("[propget] HRESULT Run([out, retval] long* r);"),
       "4: error: 'Run' is already declared at in/a.idl:3"},
      {WithMember("HRESULT Size();"), "4: error: 'Size' is already declared at in/a.idl:3"},
      {WithMember("HRESULT F([in] C* c);"), "4: error: unknown type 'C'"},
      {WithMember("HRESULT F([out] A* a);"), "4: error: 'a' is [out] and needs one more '*'"},
      {WithMember("HRESULT F([out, retval] long* a, [in] long b);"), "not the last [out]"},
      {WithMember("HRESULT F([defaultvalue(kPale)] Shade s);"), "defaults to an unknown value"},
      {WithMember("[propget] HRESULT F([out] long* a);"), "ends with an [out, retval] parameter"},
      {WithMember("[propgot] HRESULT F();"), "4: error: 'propgot' is not an attribute here"},
      {Sink("void OnA();"), "a method of a dispinterface needs an [id] of 32 bits"},
      {Sink("[id(1)] void OnA(); [id(1)] void OnB();"), "3: error: the id of 'OnB' is repeated"},
      {Sink("[id(1)] void OnA(); [id(2)] void ona();"), "3: error: 'ona' is repeated"},
      {Sink("[id(1)] HRESULT OnA();"), "expected 'void' but found 'HRESULT'"},
      {Sink("[id(1)] void OnA();") + Define("C : S {};", '3'), "the base 'S' is a dispinterface"},
  };
  // The message must blame b.idl even where its reason points to an earlier declaration in a.idl.
  // Matching the end alone lets some cases leave out the line number.
  for (const auto& [source, reason] : cases)
    EXPECT_THAT(Compile(source),
                AllOf(testing::StartsWith("in/b.idl:"), testing::EndsWith(reason)));
}

// The property of the derived interface holds the name; the inherited one stays callable early.
TEST_F(InterfaceCompilerTest, APropertyMayBeDeclaredAgainWithAnotherType) {
  ASSERT_EQ(Compile(WithMember("[propget] HRESULT Size([out, retval] BSTR* s);")), "");
  std::ifstream header(folder_ / "out/idl/b.h");
  const std::string text{std::istreambuf_iterator<char>(header), {}};
  // In C++ a get_Size declared in B hides the one from A, so without the using-declaration a call
  // through B could not pick the `long*` overload.
  EXPECT_THAT(text, testing::HasSubstr("using ::A::get_Size;"));
  EXPECT_THAT(text, testing::HasSubstr("HRESULT get_Size(BSTR* s)"));
}

// Clients implement it, so it has neither slots nor a boundary; its ids are in the tables.
TEST_F(InterfaceCompilerTest, ADispinterfaceNamesItsIdsAlone) {
  ASSERT_EQ(Compile(Sink("[id(0x60000A1), helpstring(\"Rung\")] void OnRing([in] BSTR note);\n"
                         "[id(7)] void OnQuiet();")),
            "");
  std::ifstream header(folder_ / "out/idl/b.h");
  const std::string text{std::istreambuf_iterator<char>(header), {}};
  // The id comes out in decimal: 0x60000A1 is 6 * 16^6 + 161 = 100663457. OnQuiet has no help
  // string and so no comment line, and the brace right after the last constant shows that no
  // method is declared.
  EXPECT_THAT(text, testing::HasSubstr("struct S : ::IDispatch {\n  // Rung\n"
                                       "  static constexpr DISPID kOnRing = 100663457;\n"
                                       "  static constexpr DISPID kOnQuiet = 7;\n};"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("KxBoundary<::S>")));

  std::ifstream tables(folder_ / "out/descriptions.cpp");
  const std::string rows{std::istreambuf_iterator<char>(tables), {}};
  // Size's `s` from a.idl takes entry 0 of kParameters, so OnRing's one parameter is entry 1.
  EXPECT_THAT(rows, testing::HasSubstr("{L\"OnRing\", L\"Rung\", kMethod, 0, 100663457, "
                                       "{kParameters + 1, 1}, nullptr}"));
  EXPECT_THAT(rows, testing::HasSubstr("KxGuid(\"00000000-0000-0000-0000-000000000002\"), false, "
                                       "true, nullptr"));
}

// Once the layout is locked, members may only be appended; the error names what moved.
TEST_F(InterfaceCompilerTest, KeepsTheSlotsThatTheLockPublishes) {
  // This run finds no lock and writes one; the copy in `in` is what the runs below are compared
  // with.
  ASSERT_EQ(Compile(WithMember("HRESULT Go();")), "");
  fs::copy_file(folder_ / "out/slots.lock", folder_ / "in/slots.lock");
  std::string grownBase = kFirstFile;
  // The search goes from the end because the enum closes with the same characters. Stop lands
  // after Size, in slot 9, and pushes B's first member to slot 10.
  grownBase.insert(grownBase.rfind("};"), "HRESULT Stop(); ");
  // The lock has Go at slot 9. Stop placed before it moves it to slot 10, whereas Stop placed
  // after it disturbs nothing published. The messages write a method with parentheses and a
  // property without, which tells the two kinds of Go apart.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {kFirstFile, WithMember("HRESULT Go(); HRESULT Stop();"), ""},
      {kFirstFile, WithMember("HRESULT Stop(); HRESULT Go();"),
       "B.Go() was published at slot 9, which now holds Stop()"},
      {kFirstFile, WithMember("[propget] HRESULT Go([out, retval] long* go);"),
       "B.Go() was published at slot 9, which now holds Go"},
      {kFirstFile, WithMember(""), "B.Go() was published at slot 9 and is no longer declared"},
      {kFirstFile, "import \"a.idl\";", "B was published and is no longer declared"},
      {kFirstFile, "import \"a.idl\";\n" + Define("B : A { HRESULT Go(); };", '3'),
       "B has the id 00000000-0000-0000-0000-000000000003, and was published as "
       "00000000-0000-0000-0000-000000000002"},
      {grownBase, WithMember("HRESULT Go();"),
       "B's members start at slot 10, and were published from slot 9: a member was added to or "
       "taken from an interface that it extends"},
  };
  for (const auto& [first, second, fault] : cases) {
    std::ofstream(folder_ / "in/a.idl") << first;
    EXPECT_EQ(Compile(second), fault.empty() ? "" : "in/slots.lock: error: " + fault) << second;
  }
}

TEST_F(InterfaceCompilerTest, RewritesOnlyWhatChanged) {
  ASSERT_EQ(Compile(WithMember("HRESULT Old();")), "");
  // An hour is far more than the resolution of file times, so a rewritten file cannot end up with
  // the same time by chance.
  const auto past = fs::last_write_time(folder_ / "out/idl/a.h") - std::chrono::hours(1);
  fs::last_write_time(folder_ / "out/idl/a.h", past);
  fs::last_write_time(folder_ / "out/idl/b.h", past);

  ASSERT_EQ(Compile(WithMember("HRESULT New();")), "");

  EXPECT_EQ(fs::last_write_time(folder_ / "out/idl/a.h"), past);
  EXPECT_NE(fs::last_write_time(folder_ / "out/idl/b.h"), past);
}

}  // namespace
