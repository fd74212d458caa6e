// The stock file reader on arbitrary bytes: it must never crash, must name
// the line of any problem, and a stock it read whole must save and read
// back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "designer/stock/stock_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const corvane::TStockLoad load =
      corvane::ParseStock(std::string_view(reinterpret_cast<const char*>(data), size));
  if (load.Problem) {
    if (load.Problem.Line < 1 || load.Problem.Line > corvane::kStockFileLines) __builtin_trap();
    return 0;
  }
  const corvane::TStockLoad back = corvane::ParseStock(corvane::StockFileBytes(load.Stock, load.Language));
  if (back.Problem || !(back.Stock == load.Stock) || back.Language != load.Language) __builtin_trap();
  return 0;
}
