#include "corvane/pages/Profiles.h"

#include "corvane/protocol/ConfigFields.h"
#include "corvane/texts/Texts.h"

#include <QFile>
#include <algorithm>
#include <string_view>

namespace corvane {

namespace {

// The values the module carries and no page shows or takes.
bool carriedByModule(std::string_view name) {
    const ConfigField* field = findConfigField(name);
    return !field || field->kind == FieldKind::Carried || name == "carriedByte";
}

std::string pathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString fromText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How a page shows a value: a choice by its label, anything else as its text.
QString shownValue(const ModuleConfig& record, const ConfigField& field) {
    const std::string label = getFieldLabel(record, field);
    return fromText(label.empty() ? getFieldText(record, field) : label);
}

// Sets each field in turn; the refusal of the first one refused, naming it (a page's limit
// notice alone does not), or empty.
QString setEach(ModuleConfig& record, const corvanecli::Changes& fields) {
    for (const auto& [name, value] : fields) {
        if (const FieldSetResult set = setField(record, name, value); !set) {
            QString why = fromText(set.message);
            if (!why.startsWith(fromText(name)))
                why = fromText(name) + QStringLiteral(": ") + why;
            return text(Text::ProfileRefused).arg(why);
        }
    }
    return {};
}

} // namespace

QString exportProfile(const QString& path, const ReadRecord& read, bool withSecrets) {
    const corvanecli::StepResult saved =
        corvanecli::saveRecord(pathOf(path), read.info, read.config, withSecrets);
    if (!saved.ok())
        return text(Text::ProfileExportFailed).arg(fromText(saved.reason));
    return text(Text::ProfileExported);
}

ProfileFields readProfile(const QString& path) {
    ProfileFields read;
    std::string why;
    switch (corvanecli::changesFromJsonFile(pathOf(path), read.fields, why)) {
    case corvanecli::JsonChanges::Read:
        break;
    case corvanecli::JsonChanges::FileRefused:
        read.fields.clear();
        read.refusal = text(Text::ProfileUnreadable).arg(fromText(why));
        return read;
    case corvanecli::JsonChanges::ValueRefused:
        read.fields.clear();
        read.refusal = text(Text::ProfileRefused).arg(fromText(why));
        return read;
    }
    std::erase_if(read.fields, [](const auto& change) { return carriedByModule(change.first); });
    return read;
}

ProfileImport importProfile(ModuleConfig pages, const corvanecli::Changes& fields) {
    if (const QString refused = setEach(pages, fields); !refused.isEmpty())
        return {{}, refused};
    // The rules between the fields, as the write checks them before it sends.
    if (const corvanecli::StepResult checked = corvanecli::applyChanges(pages, {}); !checked.ok())
        return {{}, text(Text::ProfileRefused).arg(fromText(checked.reason))};
    return {std::move(pages), {}};
}

ProfileComparison compareProfile(const ModuleConfig& pages, const corvanecli::Changes& fields) {
    // The file's values as the pages would hold them, so that a choice given by its label and
    // the same choice given by its number compare equal.
    ModuleConfig file = pages;
    ProfileComparison comparison;
    comparison.refusal = setEach(file, fields);
    if (!comparison.refusal.isEmpty())
        return comparison;
    for (const auto& change : fields) {
        const ConfigField& field = *findConfigField(change.first);
        if (getFieldText(file, field) == getFieldText(pages, field))
            continue;
        ProfileDifference difference{fromText(change.first), {}, {}};
        if (field.secret) {
            difference.fileValue = text(Text::CompareDiffers);
        } else {
            difference.fileValue = shownValue(file, field);
            difference.pageValue = shownValue(pages, field);
        }
        comparison.differences.push_back(std::move(difference));
    }
    return comparison;
}

} // namespace corvane
