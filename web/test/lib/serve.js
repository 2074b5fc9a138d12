// The shipped static server (web/serve.mjs, an ES module), for the CommonJS tests and the
// web benchmarks: startServer(root, options) as that module gives it.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const served = import(pathToFileURL(path.join(__dirname, '..', '..', 'serve.mjs')).href);

async function startServer(root, options) {
  return (await served).startServer(root, options);
}

module.exports = { startServer };
