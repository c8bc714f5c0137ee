#pragma once

// Registers how the application reads the rows of each of its tables
// (TableReaders, db/table_readers.h), for the backup import to try every row
// it takes in. Start-up calls it before the first page.
void registerTableReaders();
