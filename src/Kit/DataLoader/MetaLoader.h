#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads tables of comma-separated rows and hands each row to the handler registered for its table.
///
/// The text holds tables one after another: a line whose first cell names the table, a header line (skipped), then
/// rows until a row whose first cell is "[END]" or the text ends. Cells are split at every comma; quotes mean
/// nothing. A downloaded file in the data folder wins over the shipped resource "Files/metadata".
class MetaLoader {
public:
    /// A handler for the rows of one table, each as its cells.
    using RowHandler = std::function<void(const std::vector<std::string>& row)>;

    /// The tables a feature wants read, by name; bound when loading starts. The game registers none.
    static inline std::map<std::string, RowHandler> MetaTables;

    /// Binds the tables and reads the downloaded or shipped meta file.
    static void LoadData();
    /// Adds the entries of MetaTables to the tables in use, leaving names already bound as they are.
    static void BindMetaTables();
    /// The downloaded meta file when there is one, else the shipped resource's text.
    static std::string LoadResourcesMetaFileData();
    /// Hands the rows of `text` to their handlers; true when as many tables received rows as are bound.
    static bool LoadDataUsingCSV(std::string_view text);

    static constexpr std::string_view kEndMarker = "[END]";
    static constexpr std::string_view kShippedResource = "Files/metadata.csv";

private:
    static inline std::map<std::string, RowHandler> AllMetaTables;
};
