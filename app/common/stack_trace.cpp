/*
 * Captures up to 64 frames of the current stack and renders them as numbered, demangled lines.
 */
#include "common/stack_trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {
// "libApp.so(_ZN3Foo3barEv+0x12) [0x...]" -> "libApp.so(Foo::bar()+0x12) [0x...]"
QString demangleLine(const char* raw)
{
    QString line = QString::fromLocal8Bit(raw);
    const int open = line.indexOf(QLatin1Char('('));
    const int plus = line.indexOf(QLatin1Char('+'), open);
    // No parenthesis, or an empty symbol between "(" and "+": the line stays raw.
    if (open < 0 || plus <= open + 1)
        return line;
    const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status),
                                                std::free);
    // A nonzero status means the name could not be demangled; the raw line is kept.
    if (status != 0 || !name)
        return line;
    return line.left(open + 1) + QString::fromLocal8Bit(name.get()) + line.mid(plus);
}
} // namespace

QString currentStackTrace(int skipFrames)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols)
        return {};
    QStringList lines;
    // Numbering restarts at 0 after the skipped frames; skipping every frame gives an empty text.
    for (int i = skipFrames; i < count; ++i)
        lines << QStringLiteral("#%1 %2").arg(i - skipFrames).arg(demangleLine(symbols.get()[i]));
    return lines.join(QLatin1Char('\n'));
}
