// The main of every benchmark program. The game writes a log line to standard output for
// nearly everything it does; during a run those lines go to /dev/null (they still cost
// their writes, as on a device: the log hands them over once a frame), and the report goes
// to the real standard output.

#include <fcntl.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <iostream>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const int report = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (report < 0 || nowhere < 0) return 1;
    std::cout.flush();
    ::dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);

    __gnu_cxx::stdio_filebuf<char> reportBuffer(report, std::ios::out);
    std::ostream reportStream(&reportBuffer);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const bool colour = ::isatty(report) == 1;
    benchmark::ConsoleReporter console(colour ? benchmark::ConsoleReporter::OO_ColorTabular
                                              : benchmark::ConsoleReporter::OO_Tabular);
    console.SetOutputStream(&reportStream);
    console.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&console);
    benchmark::Shutdown();
    reportStream.flush();
    return 0;
}
