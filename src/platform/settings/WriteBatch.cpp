#include "platform/settings/WriteBatch.h"

#include "platform/settings/StoredSettings.h"

namespace settings {

WriteBatch::WriteBatch(StoredSettings& store) : store_(store) { store_.beginBatch(); }

WriteBatch::~WriteBatch() { store_.endBatch(); }

} // namespace settings
