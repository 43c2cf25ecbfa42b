#pragma once
// The functions the page's script calls (exported from the wasm module), and the page they act on.
namespace web {

class Page;

// The page every exported function acts on from now on.
void ExportPage(Page& page);

}  // namespace web
