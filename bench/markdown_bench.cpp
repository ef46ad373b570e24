// Markdown throughput: converts a generated documentation corpus and a corpus of real-world-shaped help
// topics of about 10 MB each with our processor and, in the same run, with md4c and cmark; then converts
// pathological inputs at 1x, 10x and 100x and prints the growth of the time per step (about 10 means
// linear) beside that of a plain copy of the text; on request also the peak memory of single large texts.
// The arguments are described at main.
#include "markdown/daring_fireball.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <md4c-html.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// CPU time of this process: other programs on a busy machine then do not count, only cache effects do.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double secondsOf(const std::function<void()>& work) {
    const double start = cpuSeconds();
    work();
    return cpuSeconds() - start;
}

std::string generateCorpus(std::size_t targetBytes) {
    std::mt19937 rng(4711);
    const std::vector<std::string> words = {
        "project", "export", "language", "item",  "translation",   "preview", "the",      "a",    "of",
        "to",      "and",    "window",   "style", "folder",        "image",   "template", "tree", "page",
        "setting", "is",     "with",     "for",   "documentation", "über",    "naïve",    "can",  "open"};
    const auto word = [&] { return words[rng() % words.size()]; };
    const auto sentence = [&] {
        std::string s;
        const int n = 6 + int(rng() % 12);
        for (int i = 0; i < n; ++i) {
            std::string w = word();
            switch (rng() % 40) {
            case 0:
                w = "*" + w + "*";
                break;
            case 1:
                w = "**" + w + "**";
                break;
            case 2:
                w = "`" + w + "()`";
                break;
            case 3:
                w = "[" + w + "](https://example.com/" + w + ".html)";
                break;
            case 4:
                w = "[" + w + "][ref" + std::to_string(rng() % 20) + "]";
                break;
            case 5:
                w = w + " &amp;";
                break;
            case 6:
                w = "<kbd>" + w + "</kbd>";
                break;
            default:
                break;
            }
            s += (i ? " " : "") + w;
        }
        return s + ".";
    };
    std::string out;
    for (int i = 0; i < 20; ++i)
        out += "[ref" + std::to_string(i) + "]: https://example.com/ref" + std::to_string(i) + " \"Ref\"\n";
    int section = 0;
    while (out.size() < targetBytes) {
        out += "\n## Section " + std::to_string(++section) + "\n\n";
        const int blocks = 3 + int(rng() % 6);
        for (int b = 0; b < blocks; ++b) {
            switch (rng() % 8) {
            case 0: {
                for (int i = 0, n = 2 + int(rng() % 5); i < n; ++i)
                    out += "* " + sentence() + "\n";
                break;
            }
            case 1: {
                for (int i = 0, n = 2 + int(rng() % 4); i < n; ++i)
                    out += std::to_string(i + 1) + ". " + sentence() + "\n";
                break;
            }
            case 2:
                out += "    for (int i = 0; i < n; ++i)\n        total += value[i] & mask;\n";
                break;
            case 3:
                out += "> " + sentence() + "\n> " + sentence() + "\n";
                break;
            default:
                for (int i = 0, n = 1 + int(rng() % 4); i < n; ++i)
                    out += sentence() + "\n";
            }
            out += "\n";
        }
    }
    return out;
}

// Real-world-shaped help topics: long lists of links, reference links, code blocks, tables of options as
// lists, and paragraphs of CJK text beside the European ones.
std::string generateTopics(std::size_t targetBytes) {
    std::mt19937 rng(815);
    const std::vector<std::string> cjk = {"設定", "ファイル", "を開きます", "。",         "项目",   "导出",
                                          "语言", "翻译",     "、",         "ウィンドウ", "ページ", "画像"};
    const std::vector<std::string> words = {"option", "value", "the",  "dialog", "button", "list", "open",
                                            "close",  "save",  "file", "menu",   "select", "a",    "to"};
    const auto pick = [&](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
    std::string out;
    int topic = 0;
    while (out.size() < targetBytes) {
        ++topic;
        out += "# Topic " + std::to_string(topic) + "\n\n";
        std::string p;
        for (int i = 0, n = 20 + int(rng() % 40); i < n; ++i)
            p += pick(cjk);
        out += p + "\n\n";
        for (int i = 0, n = 10 + int(rng() % 30); i < n; ++i) {
            out += "- [" + pick(words) + " " + pick(words) + "](topic-" + std::to_string(rng() % 500) +
                   ".html) " + pick(words) + " " + pick(words);
            if (rng() % 3 == 0)
                out += " `" + pick(words) + "`";
            out += "\n";
        }
        out += "\nSee [" + pick(words) + "][t" + std::to_string(topic % 10) + "], *" + pick(words) +
               "* and **" + pick(words) + "** " + pick(cjk) + pick(cjk) + ".\n\n";
        for (int i = 0, n = 3 + int(rng() % 12); i < n; ++i)
            out += "    " + pick(words) + "(" + std::to_string(i) + ", \"" + pick(words) + "\") < 4 && x;\n";
        out += "\n";
        for (int i = 0, n = 2 + int(rng() % 6); i < n; ++i)
            out += std::to_string(i + 1) + ". " + pick(words) + " " + pick(cjk) + " [" + pick(words) +
                   "](https://example.com/" + pick(words) + "?a=1&b=2)\n";
        out += "\n[t" + std::to_string(topic % 10) + "]: topic-" + std::to_string(topic) + ".html\n\n";
    }
    return out;
}

// engineSeconds, when given, receives the time of the engine's own part: the text already decoded,
// the HTML not yet encoded.
std::size_t convertOurs(const std::string& text, double* engineSeconds = nullptr) {
    markdown::TMarkdownDaringFireball processor;
    QString html;
    {
        const QString source = QString::fromUtf8(text.data(), qsizetype(text.size()));
        const double start = engineSeconds ? cpuSeconds() : 0;
        html = processor.process(source);
        if (engineSeconds)
            *engineSeconds = cpuSeconds() - start;
    }
    // The source in UTF-16 is gone before the HTML is encoded, as in the command-line tool.
    return html.toUtf8().size();
}

std::size_t convertMd4c(const std::string& text) {
    std::size_t size = 0;
    md_html(
        text.data(), MD_SIZE(text.size()),
        [](const MD_CHAR*, MD_SIZE n, void* userdata) { *static_cast<std::size_t*>(userdata) += n; }, &size,
        0, 0);
    return size;
}

std::size_t convertCmark(const std::string& text) {
    char* html = cmark_markdown_to_html(text.data(), text.size(), CMARK_OPT_DEFAULT);
    const std::size_t size = std::strlen(html);
    std::free(html);
    return size;
}

struct Pathology {
    const char* name;
    std::function<std::string(int)> make; // text for a given number of repetitions
};

std::string repeat(const std::string& unit, int n) {
    std::string s;
    s.reserve(unit.size() * std::size_t(n));
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

std::vector<Pathology> pathologies() {
    return {
        {"unclosed *", [](int n) { return repeat("a* ", n); }},
        {"unclosed _", [](int n) { return repeat("_a ", n); }},
        {"**a repeated", [](int n) { return repeat("**a ", n) + "*"; }},
        {"mixed openers", [](int n) { return repeat("*a _b **c __d ", n); }},
        {"nested emphasis", [](int n) { return repeat("*a _", n) + "x" + repeat("_ b*", n); }},
        {"unclosed [", [](int n) { return repeat("[a ", n); }},
        {"unclosed ![", [](int n) { return repeat("![a ", n); }},
        {"nested [ ]", [](int n) { return repeat("[", n) + "a" + repeat("]", n) + "\n\n[a]: b\n"; }},
        {"[a]( unclosed", [](int n) { return repeat("[a](b", n); }},
        {"[a]( nesting", [](int n) { return repeat("[a]((", n); }},
        {"[a](< unclosed", [](int n) { return repeat("[a](<b ", n); }},
        {"title unclosed", [](int n) { return repeat("[a](b \"c ", n); }},
        {"[x][ unclosed", [](int n) { return repeat("[x][", n); }},
        {"backticks", [](int n) { return repeat("`` a ", n).insert(0, 1, '`'); }},
        {"unclosed <", [](int n) { return repeat("<a", n); }},
        {"unclosed < quote", [](int n) { return repeat("<a b='", n); }},
        {"<http: unclosed", [](int n) { return repeat("<http://a ", n); }},
        {"<a@ unclosed", [](int n) { return repeat("<a@b ", n); }},
        {"& no ;", [](int n) { return repeat("&amp", n); }},
        {"escapes", [](int n) { return repeat("\\*\\[\\<", n); }},
        {"<div> lines", [](int n) { return repeat("<div>\n", n); }},
        {"<!-- lines", [](int n) { return repeat("<!--\n", n); }},
        {"deep quotes", [](int n) { return repeat(">", n) + " a\n"; }},
        {"deep lists",
         [](int n) {
             std::string s;
             for (int i = 0; i < n / 10; ++i)
                 s += std::string(std::size_t(4 * (i % 100)), ' ') + "* a\n";
             return s;
         }},
        {"many lines", [](int n) { return repeat("a\n", n); }},
        {"lists alternating", [](int n) { return repeat("* a\n\n1. b\n\n", n); }},
        {"**x [a*b**c*](d)", [](int n) { return repeat("**x [a*b**c*](d)", n); }},
        {"</ then <!--", [](int n) { return "</" + repeat("<!--", n); }},
        {"<!-- inline", [](int n) { return "a " + repeat("<!--", n); }},
        {"* in links", [](int n) { return repeat("*[a*](b) ", n); }},
        {"[a][ref] unknown", [](int n) { return repeat("[a][b] ", n); }},
        {"blank lines", [](int n) { return repeat("\n", n); }},
        {"code lines", [](int n) { return repeat("    a\n", n); }},
        {"quote lines", [](int n) { return repeat("> a\n", n); }},
        {"list lines", [](int n) { return repeat("- a\n", n); }},
        {"underlines", [](int n) { return repeat("a\n-\n", n); }},
        {"tabs", [](int n) { return repeat("\ta\t", n); }},
    };
}

// Peak memory of one conversion of each text, in a child process forked before the corpora exist, so that
// its peak is the text, the conversion and nothing else.
void measureMemory(std::size_t bytes) {
    struct Shape {
        const char* name;
        std::string unit;
    };
    const Shape shapes[] = {{"blank lines", "\n"},
                            {"list lines", "- a\n"},
                            {"one paragraph", "lorem ipsum dolor sit amet "},
                            {"code lines", "    a\n"}};
    std::printf("%-18s %10s %10s %8s\n", "memory", "input MB", "peak MB", "peak/in");
    for (const Shape& shape : shapes) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const std::string text = repeat(shape.unit, int(bytes / shape.unit.size()));
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            const std::size_t out = convertOurs(text);
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            // The text itself counts: the command-line tool holds it too.
            const double peak =
                double(after.ru_maxrss - before.ru_maxrss) / 1024 + double(text.size()) / (1 << 20);
            std::printf("%-18s %10.1f %10.1f %8.1f\n", shape.name, double(text.size()) / (1 << 20), peak,
                        peak * (1 << 20) / double(text.size()));
            std::fflush(stdout);
            std::_Exit(out == 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    std::printf("\n");
}

// A row of the growth table: a text at 1x, 10x and 100x, how to convert it (the second argument receives
// the time of the engine's own part) and the fastest times seen so far.
struct GrowthRow {
    const char* name;
    std::array<std::string, 3> texts;
    std::function<void(const std::string&, double&)> convert;
    std::array<double, 3> whole = {1e30, 1e30, 1e30};
    std::array<double, 3> engine = {1e30, 1e30, 1e30};
    std::array<int, 3> runs = {1, 1, 1}; // small steps run several times a round (about 40 ms)
};

void measureRound(GrowthRow& row) {
    for (std::size_t step = 0; step < row.texts.size(); ++step) {
        for (int run = 0; run < row.runs[step]; ++run) {
            double engineRun = 0;
            row.whole[step] =
                std::min(row.whole[step], secondsOf([&] { row.convert(row.texts[step], engineRun); }));
            row.engine[step] = std::min(row.engine[step], engineRun);
        }
        row.runs[step] = std::clamp(int(0.04 / std::max(row.whole[step], 1e-6)), 1, 100);
    }
}

// Times every row and prints the table. Each step keeps its fastest run over seven rounds, and a round
// goes through all rows before the next begins: the busy spells of this shared machine last seconds,
// so one of them slows one round of every row instead of all rounds of the few rows measured during
// it (which put random cases at 13-16x when each row ran its rounds back to back).
void printGrowthTable(std::vector<GrowthRow>& rows) {
    constexpr int rounds = 7;
    for (int round = 0; round < rounds; ++round) {
        std::fprintf(stderr, "\rround %d of %d", round + 1, rounds);
        for (GrowthRow& row : rows)
            measureRound(row);
    }
    std::fprintf(stderr, "\n");
    for (const GrowthRow& row : rows)
        std::printf("%-18s %10.2f %10.2f %10.2f %8.1f %8.1f %8.1f %8.1f\n", row.name, row.whole[0] * 1e3,
                    row.whole[1] * 1e3, row.whole[2] * 1e3, row.whole[1] / row.whole[0],
                    row.whole[2] / row.whole[1], row.engine[1] / row.engine[0],
                    row.engine[2] / row.engine[1]);
}

void compareEngines(const char* label, const std::string& corpus, std::size_t& sink) {
    const double mb = double(corpus.size()) / (1 << 20);
    // The engines take turns, so that a busy spell of the machine weighs on all three alike.
    double ours = 1e30;
    double md4c = 1e30;
    double cmark = 1e30;
    for (int round = 0; round < 5; ++round) {
        ours = std::min(ours, secondsOf([&] { sink += convertOurs(corpus); }));
        md4c = std::min(md4c, secondsOf([&] { sink += convertMd4c(corpus); }));
        cmark = std::min(cmark, secondsOf([&] { sink += convertCmark(corpus); }));
    }
    std::printf("%s: %.1f MB\n", label, mb);
    std::printf("%-10s %8.1f MB/s\n%-10s %8.1f MB/s\n%-10s %8.1f MB/s\n", "lexiweave", mb / ours, "md4c",
                mb / md4c, "cmark", mb / cmark);
    std::printf("lexiweave / cmark: %.2f, lexiweave / md4c: %.2f\n\n", cmark / ours, md4c / ours);
}

} // namespace

// Arguments: corpus size in bytes (default 10 MB, 0 skips the corpora), then optionally a part of the
// names of the pathological inputs to run ("none" runs none, "write" writes the corpora to files and
// stops), then "memory" to measure peak memory too.
int main(int argc, char** argv) {
    const std::size_t corpusBytes = argc > 1 ? std::size_t(std::atol(argv[1])) : 10u << 20;
    const std::string only = argc > 2 ? argv[2] : "";
    if (argc > 3 && std::string(argv[3]) == "memory")
        measureMemory(20u << 20);
    // Keep freed memory in the process: otherwise every run of a large input maps fresh pages, and on a
    // virtual machine the page faults, not the converters, dominate the larger steps.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::size_t sink = 0;
    if (only == "write") {
        // The corpora as files, for profiling the command-line tool on them.
        std::FILE* docs = std::fopen("documentation.md", "wb");
        std::FILE* topics = std::fopen("topics.md", "wb");
        const std::string a = generateCorpus(corpusBytes), b = generateTopics(corpusBytes);
        const bool written = docs && topics && std::fwrite(a.data(), 1, a.size(), docs) == a.size() &&
                             std::fwrite(b.data(), 1, b.size(), topics) == b.size();
        return (docs && std::fclose(docs)) || (topics && std::fclose(topics)) || !written;
    }
    if (corpusBytes > 0) {
        compareEngines("documentation corpus", generateCorpus(corpusBytes), sink);
        compareEngines("topic corpus", generateTopics(corpusBytes), sink);
    }
    if (only == "none")
        return sink == 0;

    std::printf("%-18s %10s %10s %10s %8s %8s %8s %8s\n", "pathological", "1x ms", "10x ms", "100x ms",
                "10x/1x", "100x/10x", "engine", "engine");
    // 1x is about 100 KB of text, so that every step already works beyond the smaller caches. The last
    // two columns are the engine's own growth (10x/1x and 100x/10x): without the decoding of the
    // UTF-8 text and the encoding of the HTML, which run from the caches at 1 MB and from memory at
    // 10 MB.
    std::vector<GrowthRow> rows;
    for (const Pathology& p : pathologies()) {
        if (!only.empty() && std::string(p.name).find(only) == std::string::npos)
            continue;
        // Measured on a thousand units: some inputs grow by more than one line per ten units.
        const int base = std::max(1, int(100000.0 * 1000 / double(p.make(1000).size())));
        rows.push_back(
            {p.name,
             {p.make(base), p.make(base * 10), p.make(base * 100)},
             [&sink](const std::string& text, double& engine) { sink += convertOurs(text, &engine); }});
    }
    std::string copy;
    if (only.empty()) {
        // What this machine's memory does to a pass over the text: a plain copy of 100 KB, 1 MB and
        // 10 MB (sixteen times, so that the clock's own cost does not count at 100 KB). Its growth is
        // what a linear pass that only moves bytes shows here.
        copy.assign(10000000, ' ');
        rows.push_back({"copy (machine)",
                        {std::string(100000, 'a'), std::string(1000000, 'a'), std::string(10000000, 'a')},
                        [&](const std::string& text, double& engine) {
                            const double start = cpuSeconds();
                            for (int time = 0; time < 16; ++time) {
                                std::copy(text.begin(), text.end(), copy.begin());
                                sink += std::size_t(copy[text.size() / 2]);
                            }
                            engine = cpuSeconds() - start;
                        }});
    }
    printGrowthTable(rows);
    return sink == 0;
}
