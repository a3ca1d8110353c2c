// Builds the shipped character set or reference graphic set from its pixel-art sources.
//   lumivox-glyphgen charset  <output> <source>...
//   lumivox-glyphgen graphics <output> <source>...

#include "glyph_files.h"
#include "glyph_source.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>

namespace {

using namespace lumivox::glyphgen;

// Status 2 means wrong arguments. Reading, parsing, encoding and writing failures return 1.
int usage() {
    std::cerr << "usage: lumivox-glyphgen charset|graphics <output> <source>...\n";
    return 2;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Reading to the end sets failbit, so only badbit counts as failure.
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream. A failed open, write or flush therefore all show in the state
    // checked next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // args[1] is the kind, args[2] the output and args[3] onward the sources, at least one.
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 4) {
        return usage();
    }
    const std::string kind = args[1];
    if (kind != "charset" && kind != "graphics") {
        return usage();
    }
    const bool charset = kind == "charset";

    // The sheet spans codes 0..255 or records 0..44, the range each encoder checks again.
    GlyphSheet sheet(charset ? kCharacterCodes - 1 : kGraphicRecords - 1);
    // Sources are read and added in the order given; the first one that cannot be read or parsed
    // ends the run.
    for (const char* path : args.subspan(3)) {
        std::string text;
        if (!readFile(path, text)) {
            std::cerr << path << ": cannot read\n";
            return 1;
        }
        if (const auto error = sheet.addSource(text, path)) {
            std::cerr << describe(*error) << '\n';
            return 1;
        }
    }

    // Encoding runs only after every source parsed. The output is opened only after encoding
    // succeeds, so no earlier failure touches an existing output file.
    const Encoded encoded = charset ? encodeCharacterSet(sheet) : encodeGraphicSet(sheet);
    if (const auto* problem = std::get_if<std::string>(&encoded)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    if (!writeFile(args[2], std::get<Bytes>(encoded))) {
        std::cerr << args[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
