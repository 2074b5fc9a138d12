// What the page has kept in IndexedDB: every record whose key ends in a saved file's name
// ("winTable.json"), read as text, from every database of the page's origin.
'use strict';

async function savedFilesOf(page) {
  return page.evaluate(async () => {
    const files = {};
    const request = (r) => new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    const asText = (value) => {
      if (value == null) return null;
      if (typeof value === 'string') return value;
      if (value instanceof ArrayBuffer || ArrayBuffer.isView(value)) return new TextDecoder().decode(value);
      if (typeof value === 'object') {
        for (const field of ['contents', 'data', 'bytes', 'text']) {
          if (field in value) return asText(value[field]);
        }
      }
      return null;
    };
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      for (const storeName of Array.from(db.objectStoreNames)) {
        const store = db.transaction(storeName, 'readonly').objectStore(storeName);
        const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
        keys.forEach((key, i) => {
          const match = String(key).match(/([A-Za-z0-9_]+\.json)$/);
          const text = match ? asText(values[i]) : null;
          if (text !== null) files[match[1]] = text;
        });
      }
      db.close();
    }
    return files;
  });
}

module.exports = { savedFilesOf };
