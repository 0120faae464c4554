#include "diagnostics/config.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"

ConfigRecord Config;

namespace {

const char* const kReadPlace = "ReadConfigFile";

// The first maxBytes of a regular file and its whole size; false when there
// is no such file or it cannot be opened. A file far too large is never
// read past what a record can use.
bool ReadFileHead(const std::string& path, size_t maxBytes, std::vector<uint8_t>* out, long long* size) {
    out->clear();
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    *size = st.st_size;
    out->resize(maxBytes);
    out->resize(std::fread(out->data(), 1, maxBytes, f));
    std::fclose(f);
    return true;
}

// Reads the fields in file order. A field the file does not hold whole
// keeps its default; one whose value lies outside its range keeps it too
// and is named in the faults.
struct FieldReader {
    ByteReader r;
    std::string faults;

    void Fault(const std::string& text) { faults += (faults.empty() ? "" : ", ") + text; }

    // True when the next field lies whole in the file; the file ends inside
    // it otherwise, and nothing after it is read.
    bool Has(size_t size) {
        if (r.Remaining() >= size) return true;
        r.Skip(r.Remaining());
        return false;
    }

    void Bytes(uint8_t* field, size_t count) {
        if (!Has(count)) return;
        for (size_t i = 0; i < count; ++i) field[i] = r.U8();
    }
    void Int(int32_t* field) {
        if (Has(4)) *field = r.I32();
    }
    void Int(int32_t* field, int32_t low, int32_t high, const char* name) {
        if (!Has(4)) return;
        int32_t v = r.I32();
        if (v >= low && v <= high)
            *field = v;
        else
            Fault(std::string(name) + " " + std::to_string(v));
    }
    void Volume(double* field, const char* name) {
        if (!Has(8)) return;
        double v = r.F64();
        if (std::isfinite(v) && v >= 0.0 && v <= 1.0) {
            *field = v;
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%s %g", name, v);
        Fault(text);
    }
    // Only the two values a Boolean is stored as: -1 (True) and 0.
    void Boolean(bool* field, const char* name) {
        if (!Has(2)) return;
        int16_t v = r.I16();
        if (v == -1 || v == 0)
            *field = v == -1;
        else
            Fault(std::string(name) + " " + std::to_string(v));
    }
};

// The record from a file's bytes: what is sound is kept, the rest is
// DefaultConfig. *faults is empty for a sound file.
ConfigRecord ParseConfig(const std::vector<uint8_t>& bytes, long long fileSize, std::string* faults) {
    ConfigRecord c = DefaultConfig();
    FieldReader f{ByteReader(bytes), ""};
    if (fileSize != CONFIG_FILE_BYTES)
        f.Fault(std::to_string(fileSize) + " bytes, not " + std::to_string(CONFIG_FILE_BYTES));
    f.Bytes(c.Reserved0, sizeof c.Reserved0);
    f.Int(&c.QualityLevel, 0, MAX_QUALITY_LEVEL, "QualityLevel");
    f.Int(&c.Reserved1);
    f.Int(&c.Scratch);
    f.Int(&c.Reserved2);
    f.Int(&c.ResolutionIndex, 0, MAX_RESOLUTION_INDEX, "ResolutionIndex");
    f.Volume(&c.MusicVolume, "MusicVolume");
    f.Volume(&c.SoundVolume, "SoundVolume");
    f.Boolean(&c.MusicOn, "MusicOn");
    f.Boolean(&c.SoundOn, "SoundOn");
    f.Boolean(&c.FullScreen, "FullScreen");
    *faults = f.faults;
    return c;
}

}  // namespace

ConfigRecord DefaultConfig() {
    ConfigRecord c;
    c.ResolutionIndex = 4;   // 1280 x 1024
    c.MusicVolume = 0.6;
    c.SoundVolume = 0.8;
    c.MusicOn = true;
    c.SoundOn = true;
    c.FullScreen = false;
    return c;
}

bool ReadConfigFile(ConfigRecord* out) {
    *out = ConfigRecord();
    std::string path = GamePath("/config.dat");
    std::vector<uint8_t> bytes;
    long long size = 0;
    if (!ReadFileHead(path, CONFIG_FILE_BYTES, &bytes, &size)) return false;
    std::string faults;
    *out = ParseConfig(bytes, size, &faults);
    if (faults.empty()) return true;
    // The player's file stays for a look; the repaired record takes its
    // place, so the next start reads the same settings without a fault.
    SetAsideBadFile(path, kReadPlace, faults + "; its sound fields are kept, the others take the defaults");
    WriteConfigFile(*out);
    return false;
}

void ResetConfig() { Config = ConfigRecord(); }

bool WriteConfigFile(const ConfigRecord& c) {
    ByteWriter w;
    for (uint8_t b : c.Reserved0) w.U8(b);
    w.I32(c.QualityLevel);
    w.I32(c.Reserved1);
    w.I32(c.Scratch);
    w.I32(c.Reserved2);
    w.I32(c.ResolutionIndex);
    w.F64(c.MusicVolume);
    w.F64(c.SoundVolume);
    w.Bool16(c.MusicOn);
    w.Bool16(c.SoundOn);
    w.Bool16(c.FullScreen);
    std::string path = GamePath("/config.dat");
    if (WriteWholeFile(path, w.bytes)) return true;
    WriteRunLog("WriteConfigFile", "Can't write " + path);
    return false;
}
