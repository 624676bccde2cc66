#pragma once

namespace settings {

class StoredSettings;

// Groups the writes of one scope into one batch of the store (see StoredSettings::beginBatch):
// a change of the game that touches several keys is stored whole or not at all.
class WriteBatch {
public:
    explicit WriteBatch(StoredSettings& store);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

private:
    StoredSettings& store_;
};

} // namespace settings
