// The game's content comes as tar archives.

const BLOCK = 512;
const NAME = [0, 100], SIZE = [124, 136], KIND = [156, 157];

/** `progress` gets the share that has arrived, where the server tells the length. */
export async function download(url, progress = () => {}) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`Cannot load ${url.pathname} (${response.status})`);
  const length = Number(response.headers.get('Content-Length'));
  let arrived = 0;
  const counter = new TransformStream({
    transform(chunk, output) {
      arrived += chunk.length;
      if (length) progress(arrived / length);
      output.enqueue(chunk);
    },
  });
  return new Uint8Array(await new Response(response.body.pipeThrough(counter)).arrayBuffer());
}

/** The files keep their bytes in the archive, uncopied. */
export function unpack(archive, files, folder) {
  const decoder = new TextDecoder();
  for (let at = 0; archive[at] !== 0;) {
    const field = ([from, to]) => decoder.decode(archive.subarray(at + from, at + to)).split('\0')[0];
    const start = at + BLOCK, size = parseInt(field(SIZE), 8);
    if (!(start + size <= archive.length)) throw new Error("The game's content arrived damaged");
    if (field(KIND) === '0') {
      const path = `${folder}/${field(NAME)}`;
      files.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      files.writeFile(path, archive.subarray(start, start + size), { canOwn: true });
    }
    at = start + Math.ceil(size / BLOCK) * BLOCK;
  }
}
