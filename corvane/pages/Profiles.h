// Profiles: the module's configuration as a file in corvane-cli's "read --json" form, written
// from the last read, taken back into the pages or compared with them. The file's form, its
// reader and the record's checks are the module steps' own, the ones corvane-cli runs.
#pragma once

#include "corvane/fleet/ModuleSteps.h"
#include "corvane/pages/Services.h"

#include <QString>
#include <vector>

namespace corvane {

// Writes the record as last read to `path`, owner-only, through the one file writer: the
// secrets in clear when `withSecrets`, otherwise masked as "read --json" masks them, which every
// reader takes as "leave it as it is". The notice saying how it went.
QString exportProfile(const QString& path, const ReadRecord& read, bool withSecrets);

// What a profile file holds for the pages, in record order: every field but the three values the
// module carries (they travel only from a read back to the same module) and the masked secrets.
struct ProfileFields {
    corvanecli::Changes fields;
    QString refusal; // the notice when the file is not taken (it names the field); empty if it is
};
ProfileFields readProfile(const QString& path);

// The pages' record with the profile's fields over it, checked as the write checks it; or the
// notice naming the field or value refused, and the pages stay as they are.
struct ProfileImport {
    ModuleConfig record;
    QString refusal;
};
ProfileImport importProfile(ModuleConfig pages, const corvanecli::Changes& fields);

// A field the profile holds otherwise than the pages. A secret's values are never shown: its
// file value reads "differs" and its page value is empty.
struct ProfileDifference {
    QString field;
    QString fileValue;
    QString pageValue;
};
struct ProfileComparison {
    std::vector<ProfileDifference> differences;
    QString refusal; // a value no page takes, named; then nothing is listed
};
ProfileComparison compareProfile(const ModuleConfig& pages, const corvanecli::Changes& fields);

} // namespace corvane
