#pragma once
// What the tests and the picture maker reach beside the settings' face: settings in memory, and
// the steps of a save a test stops at.

#include "settings/settings.h"

namespace quarnelle {

// The steps of a save where a test may stop it: the new file made beside the old one, before a
// byte is written; written and synced; renamed over the old one.
enum class SaveStep : int { opened, written, renamed };

// Settings in memory; `writable` false makes every save fail.
class SettingsInMemory final : public SettingsStore {
public:
    Settings load() const override { return settings_; }
    bool save(const Settings& settings) override {
        if (!writable) return false;
        settings_ = settings;
        return true;
    }
    bool writable = true;

private:
    Settings settings_;
};

}  // namespace quarnelle
