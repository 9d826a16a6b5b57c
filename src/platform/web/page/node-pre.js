// Runs inside the headless module under Node before it loads. Node's fetch() cannot read a local
// file, so the module hides it from its own code, which then reads its .wasm from the disk.
var fetch = undefined;
