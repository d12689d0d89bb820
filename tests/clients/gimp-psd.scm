; What GIMP makes of a picture file, written to a text file: its size and layer count, then each
; layer from the top down with its place and size, then the pixel of each probe, a list of
; (layer-name x y) with x and y within that layer.
(define (varnhold-report-layers picture report probes)
  (let* ((out (open-output-file report))
         (image (car (gimp-file-load RUN-NONINTERACTIVE picture picture)))
         (layers (vector->list (cadr (gimp-image-get-layers image))))
         (line (lambda (first . rest)
                 (display first out)
                 (for-each (lambda (item) (display " " out) (display item out)) rest)
                 (newline out))))
    (line "image" (car (gimp-image-width image)) (car (gimp-image-height image))
          "layers" (length layers))
    (for-each
      (lambda (layer)
        (let ((offsets (gimp-drawable-offsets layer)))
          (line "layer" (car (gimp-item-get-name layer))
                "at" (car offsets) (cadr offsets)
                "size" (car (gimp-drawable-width layer)) (car (gimp-drawable-height layer))
                "visible" (car (gimp-item-get-visible layer))
                "opacity" (car (gimp-layer-get-opacity layer)))))
      layers)
    (for-each
      (lambda (probe)
        (let ((layer (car (gimp-image-get-layer-by-name image (car probe)))))
          (line "pixel" (car probe) (cadr probe) (caddr probe) "="
                (vector->list (cadr (gimp-drawable-get-pixel layer (cadr probe) (caddr probe)))))))
      probes)
    (close-output-port out)
    (gimp-image-delete image)))
