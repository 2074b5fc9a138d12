// assetgen <output dir> [contact sheet]: draws every image and synthesises every sound the game
// loads, writes "manifest.txt" listing each file with its pixel size and, when asked, a contact
// sheet of all the pictures.
// assetgen --app-icons <output dir>: draws the installed web app's icons there.

#include "AssetWriter.h"
#include "ContactSheet.h"
#include "Generators.h"
#include "Style.h"

#include "engine/ImageHeader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::AssetWriter;

// Turns a list of independent drawing and sound jobs into files, using a pool of threads. Each
// worker takes the next job from a shared counter and runs it with its own AssetWriter; the names
// it wrote go into that job's slot. Once the threads are joined, the main thread merges the names,
// refuses duplicates and writes the manifest, which the next run reads to delete these files.
struct Job {
    std::string label;
    std::function<void(AssetWriter&)> run;
};

std::vector<Job> allJobs() {
    std::vector<Job> jobs;
    // The opponent sheets are the biggest images: one job each so they spread over the cores.
    for (int number = 1; number <= 30; ++number) {
        // The number is captured by value because the job runs long after this loop has ended.
        jobs.push_back({"opponent sheet " + std::to_string(number),
                        [number](AssetWriter& out) { assetgen::writeOpponentSheet(out, number); }});
    }
    jobs.push_back({"interface sheet", assetgen::writeInterfaceSheet});
    jobs.push_back({"effect sheets", assetgen::writeEffectSheets});
    jobs.push_back({"music", assetgen::writeMusic});
    jobs.push_back({"sounds", assetgen::writeSounds});
    jobs.push_back({"move art", assetgen::writeMoveArt});
    jobs.push_back({"match art", assetgen::writeMatchArt});
    jobs.push_back({"menu art", assetgen::writeMenuArt});
    jobs.push_back({"tutorial art", assetgen::writeTutorialArt});
    return jobs;
}

// Files of the previous run go first, so a renamed or dropped asset leaves nothing behind.
void removePreviousRun(const fs::path& dir) {
    std::ifstream manifest(dir / "manifest.txt");
    std::string name;
    std::string size;
    // Reads two words per line, "name 64x64" or "name sound", so a file name must not contain a
    // space. Without a manifest the loop ends at once.
    while (manifest >> name >> size) {
        std::error_code ignored;
        // The error_code overload does not throw on a failed removal, so the cleanup carries on
        // with the next name.
        fs::remove(dir / name, ignored);
    }
}

// The font machinery initialises itself on first use; do that once before the threads start.
void warmUpFonts() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(surface);
    assetgen::style::text(cr, "0", 4, 4, 6, assetgen::style::ink);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    // Tested first because a contact sheet run also has argc 3; otherwise "--app-icons" would be
    // taken as the output directory.
    if (argc == 3 && std::string(argv[1]) == "--app-icons") {
        try {
            fs::create_directories(argv[2]);
            AssetWriter out(argv[2]);
            assetgen::writeAppIcons(out);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: app icons: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: assetgen <output dir> [contact sheet.png]\n");
        return 2;
    }
    const fs::path dir = argv[1];
    const auto started = std::chrono::steady_clock::now();
    fs::create_directories(dir);
    // Must finish before the workers start, or it could delete files they have just written.
    removePreviousRun(dir);
    warmUpFonts();

    const std::vector<Job> jobs = allJobs();
    // Sized up front with one slot per job, so workers write to different elements and need no
    // lock; the shared failures list does need one.
    std::vector<std::vector<std::string>> written(jobs.size());
    std::vector<std::string> failures;
    std::mutex failuresLock;
    std::atomic<std::size_t> next{0};

    // hardware_concurrency may return 0 when the count is unknown; at least one worker must run.
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            // The atomic increment hands each index to one worker. With 38 jobs the indices are 0
            // to 37, and a worker that draws 38 or more stops.
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                try {
                    AssetWriter out(dir.string());
                    jobs[i].run(out);
                    written[i] = out.written();
                } catch (const std::exception& e) {
                    // An exception leaving a thread would end the program. Caught here, it lets
                    // the other jobs go on, so one run reports every failed job.
                    const std::lock_guard lock(failuresLock);
                    failures.push_back(jobs[i].label + ": " + e.what());
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    if (!failures.empty()) {
        for (const std::string& f : failures) {
            std::fprintf(stderr, "assetgen: %s\n", f.c_str());
        }
        return 1;
    }

    std::vector<std::string> names;
    for (const auto& list : written) {
        names.insert(names.end(), list.begin(), list.end());
    }
    // adjacent_find sees only neighbours, so equal names must first be sorted together.
    std::sort(names.begin(), names.end());
    if (const auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end()) {
        std::fprintf(stderr, "assetgen: %s is written twice\n", twice->c_str());
        return 1;
    }

    std::ofstream manifest(dir / "manifest.txt");
    for (const std::string& name : names) {
        if (const auto size = engine::readImageSize(dir / name)) {
            manifest << name << ' ' << size->width << 'x' << size->height << '\n';
        } else {
            // The word stands where a size would, keeping two words per line for
            // removePreviousRun.
            manifest << name << " sound\n";
        }
    }
    // Flushing pushes out buffered text, so a write error shows here and not unnoticed in the
    // destructor.
    if (!manifest.flush()) {
        std::fprintf(stderr, "assetgen: cannot write the manifest\n");
        return 1;
    }
    if (argc == 3) {
        try {
            assetgen::writeContactSheet(dir.string(), names, argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: %s\n", e.what());
            return 1;
        }
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("assetgen: %zu files in %lld ms\n", names.size(), static_cast<long long>(elapsed.count()));
    return 0;
}
