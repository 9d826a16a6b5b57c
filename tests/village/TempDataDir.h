#pragma once
// A fresh data directory for one test, removed afterwards, and a quiet log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/DataDir.h"

class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "bg-village-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        platform::files::setDataDir(dir);
        platform::logsink::takeNew();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // True when some log line written since the last call contains `text`.
    static bool logged(const std::string& text) {
        for (const auto& line : platform::logsink::takeNew()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path dir;
};
