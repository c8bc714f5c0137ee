"""The grouping of sources never joins two files where one could change the other."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import source_groups  # noqa: E402


def groups_of(files):
    with tempfile.TemporaryDirectory() as base:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(base, name)), exist_ok=True)
            with open(os.path.join(base, name), "w", encoding="utf-8") as f:
                f.write(text)
        sources = sorted(name for name in files if name.endswith(".cpp"))
        return source_groups.plan(source_groups.Tree(base, []), sources, 8)


TOWARD = "namespace { int round2(int v) { return v; } }\nint b() { return round2(3); }\n"

# (case, files, expected groups)
CASES = [
    ("private helpers of other names share a group",
     {"a.cpp": "namespace { double half(double v) { return v / 2; } }\ndouble a() { return half(1); }\n",
      "b.cpp": "namespace { double twice(double v) { return v * 2; } }\ndouble b() { return twice(1); }\n"},
     [["a.cpp", "b.cpp"]]),
    ("an overload of a private helper would take the other file's call",
     {"a.cpp": "namespace { double round2(double v) { return v; } }\n", "b.cpp": TOWARD},
     [["a.cpp"], ["b.cpp"]]),
    ("so would a static function",
     {"a.cpp": "static double round2(double v) { return v; }\n", "b.cpp": TOWARD},
     [["a.cpp"], ["b.cpp"]]),
    ("so would a function of a header only the first file includes",
     {"dose.h": "namespace Dose { struct Row {}; double round2(double v); }\n",
      "a.cpp": '#include "dose.h"\n', "b.cpp": "namespace Dose { int round2(int v); }\nint b() { return Dose::round2(3); }\n"},
     [["a.cpp"], ["b.cpp"]]),
    ("a header both include brings nothing new",
     {"dose.h": "namespace Dose { struct Row {}; double round2(double v); }\n",
      "a.cpp": '#include "dose.h"\ndouble a() { return Dose::round2(1); }\n',
      "b.cpp": '#include "dose.h"\ndouble b() { return Dose::round2(2); }\n'},
     [["a.cpp", "b.cpp"]]),
    ("defining what a header both include declares brings nothing new",
     {"list.h": "int v2();\nint v3();\n", "a.cpp": '#include "list.h"\nint v2() { return 2; }\n',
      "b.cpp": '#include "list.h"\nint v3() { return v2(); }\n'},
     [["a.cpp", "b.cpp"]]),
    ("a definition of other parameters than the header's is another function",
     {"list.h": "int v2(int);\n", "a.cpp": '#include "list.h"\nint v2(double) { return 2; }\n',
      "b.cpp": '#include "list.h"\nint b() { return v2(1.5); }\n'},
     [["a.cpp"], ["b.cpp"]]),
    ("an overload for a class the other file never names cannot take its calls",
     {"soil.h": "struct Soil { int id; };\nunsigned hashOf(const Soil& s);\n", "a.cpp": '#include "soil.h"\n',
      "b.cpp": "struct Reading { int v; };\nunsigned hashOf(const Reading& r) { return r.v; }\n"},
     [["a.cpp", "b.cpp"]]),
    ("one for a class it names can",
     {"soil.h": "struct Soil { int id; };\nunsigned hashOf(const Soil& s);\n", "a.cpp": '#include "soil.h"\n',
      "b.cpp": "struct Soil;\nunsigned hashOf(const Soil* s);\nunsigned b(Soil& s) { return hashOf(&s); }\n"},
     [["a.cpp"], ["b.cpp"]]),
    ("a function without parameters is reached only where the file declares one of its name",
     {"texts.h": "int t();\n", "a.cpp": '#include "texts.h"\n', "b.cpp": "int b(int t) { return t; }\n",
      "c.cpp": "template <class T = int> T t() { return 0; }\nint c() { return t(); }\n"},
     [["a.cpp", "b.cpp"], ["c.cpp"]]),
    ("a member call is not reached by a free function",
     {"a.cpp": "namespace { void close(int) {} }\n",
      "b.cpp": "#include <QWidget>\nvoid b(QWidget& w) { w.close(); }\n"},
     [["a.cpp", "b.cpp"]]),
    ("a constant of a namespace the other file never names hides nothing there",
     {"a.cpp": "namespace Palette { const int error = 1; }\n", "b.cpp": "int b(int error) { return error; }\n"},
     [["a.cpp", "b.cpp"]]),
    ("a private constant may hide the one the other file meant",
     {"a.cpp": "namespace Page { namespace { const int margin = 1; } }\n",
      "b.cpp": "const int margin = 2;\nnamespace Page { int b() { return margin; } }\n"},
     [["a.cpp"], ["b.cpp"]]),
    ("a file-wide using-directive comes last",
     {"a.cpp": "namespace Fixture { int x(); }\nusing namespace Fixture;\nint a() { return x(); }\n",
      "b.cpp": "int b() { return 2; }\n"},
     [["b.cpp", "a.cpp"]]),
    ("a header's using-directive reaches a file that does not include it",
     {"rows.h": "namespace Rows { int x(); }\nusing namespace Rows;\n", "a.cpp": '#include "rows.h"\n',
      "b.cpp": "int b();\n"},
     [["a.cpp"], ["b.cpp"]]),
    ("files of the same directive share a group, of other directives not",
     {"a.cpp": "using namespace Rows;\n", "b.cpp": "using namespace Rows;\n", "c.cpp": "using namespace Values;\n"},
     [["a.cpp", "b.cpp"], ["c.cpp"]]),
    ("the literal operators' directives do not count",
     {"a.cpp": "using namespace Qt::StringLiterals;\n", "b.cpp": "using namespace std::chrono_literals;\n"},
     [["a.cpp", "b.cpp"]]),
    ("a macro left defined comes last; one undefined again does not count",
     {"a.cpp": "#define SCALE 2\nint a() { return SCALE; }\n",
      "b.cpp": "#define STEP(x) x\nint b() { return STEP(1); }\n#undef STEP\n", "c.cpp": "int c();\n"},
     [["b.cpp", "c.cpp", "a.cpp"]]),
    ("a macro before an include compiles alone",
     {"a.cpp": '#define WIDE 1\n#include "w.h"\n', "w.h": "int w();\n", "b.cpp": "int b();\n"},
     [["a.cpp"], ["b.cpp"]]),
]


class SourceGroupsTest(unittest.TestCase):
    def test_cases(self):
        for case, files, expected in CASES:
            with self.subTest(case):
                self.assertEqual(groups_of(files), expected)

    def test_groups_hold_at_most_the_size(self):
        files = {"f%02d.cpp" % i: "int f%d();\n" % i for i in range(20)}
        self.assertEqual([len(g) for g in groups_of(files)], [8, 8, 4])


if __name__ == "__main__":
    unittest.main()
